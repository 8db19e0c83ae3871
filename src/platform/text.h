// Text as the PC has it: one byte to a character, and only ASCII letters have a case.
#pragma once

#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace crt {

[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

// Two upper-case hexadecimal digits.
std::string hex(Byte value);

inline std::string blanks(int count) {
    return std::string(count, ' ');
}

constexpr char upper_case(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char lower_case(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string upper_case(std::string text);

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool is_control(char c) {
    return static_cast<Byte>(c) < ' ' || c == '\x7F';
}

// Whether c is a hexadecimal digit, in either case.
constexpr bool char_check(char c) {
    return is_digit(c) || (upper_case(c) >= 'A' && upper_case(c) <= 'F');
}

// The low 16 bits of a run of hexadecimal digits. Other characters count for nothing.
int hexadecimal_value(std::string_view digits);

// Takes the next word off the front of the text; empty when there is none left.
std::string_view take_word(std::string_view& text);

}  // namespace crt
