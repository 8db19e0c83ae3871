#pragma once

#include <functional>

#include "platform/hardware.h"

namespace crt {

// Runs a program on this machine's terminal, clock, current directory and ports, and gives them all back.
// Returns the exit code: the program's own, or 2 when it could not go on.
int run_on_linux(const std::function<void(const Hardware&)>& program);

}  // namespace crt
