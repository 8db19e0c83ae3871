// The work file names the current model, for both families.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "platform/text.h"

namespace crt {

inline constexpr std::string_view kWorkFile = "MNT.WRK";
inline constexpr int kLongestWorkName = 22;

// The file's first word; nothing when it cannot be read.
inline std::optional<std::string> read_work_name(Disk& disk) {
    const std::optional<std::string> text = disk.read_text(kWorkFile);
    if (!text) return std::nullopt;
    std::string_view rest = *text;
    return std::string{take_word(rest)};
}

// A work name or a file name without its last four characters.
inline std::string stem_of(std::string_view name) {
    return std::string{name.substr(0, name.size() > 4 ? name.size() - 4 : 0)};
}

}  // namespace crt
