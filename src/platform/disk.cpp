/*
 * Converts text between its DOS form and the form in memory, on top of the virtual read and write,
 * and checks file names by their characters and shape alone.
 */
#include "platform/disk.h"

#include <algorithm>

#include "platform/text.h"

namespace crt {

std::optional<std::string> Disk::read_text(std::string_view name) {
    constexpr char kControlZ = '\x1A';
    const std::optional<std::string> contents = read(name).contents;
    if (!contents) return std::nullopt;

    std::string text;
    char previous = '\0';
    for (const char c : *contents) {
        if (c == kControlZ) break;
        // Takes back the CR already added, so CR LF becomes LF. A CR without an LF stays.
        if (c == '\n' && previous == '\r') text.pop_back();
        text += c;
        previous = c;
    }
    return text;
}

bool Disk::write_text(std::string_view name, std::string_view text) {
    std::string contents;
    for (const char c : text) {
        // The text must hold bare LFs, as each one gets a CR here.
        if (c == '\n') contents += '\r';
        contents += c;
    }
    return write(name, contents);
}

bool is_plain_name(std::string_view name) {
    return std::ranges::none_of(name, [](char c) { return c == '/' || c == '\\' || is_control(c); });
}

bool is_short_name(std::string_view name) {
    const std::size_t dot = name.find('.');
    // Without a dot, find gives npos, which is greater than 8 and so fails too. A second dot makes
    // find and rfind differ.
    if (dot == 0 || dot > 8 || dot != name.rfind('.')) return false;
    // For "MNT.WRK" this is 7 - 3 - 1 = 3.
    const std::size_t extension = name.size() - dot - 1;
    return extension >= 1 && extension <= 3 && name.find(' ') == std::string_view::npos &&
           is_plain_name(name);
}

}  // namespace crt
