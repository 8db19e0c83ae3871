#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/pc.h"

namespace crt {

// Lets the operator choose one of the files with this extension. Nothing after Esc, or when there is none.
std::optional<std::string> file_view(Pc& pc, Point corner, std::string_view extension);

}  // namespace crt
