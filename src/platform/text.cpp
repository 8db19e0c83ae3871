/*
 * Formats, converts and splits short pieces of text. The helpers keep no state; take_word shortens
 * the view it is given, so repeated calls walk through a line.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

namespace crt {

std::string formatted(const char* format, ...) {
    // One byte goes to the terminator, so at most 255 characters are returned.
    std::array<char, 256> text{};  // more than three screen rows
    std::va_list arguments;
    va_start(arguments, format);
    static_cast<void>(std::vsnprintf(text.data(), text.size(), format, arguments));  // cut at the end
    va_end(arguments);
    return text.data();
}

std::string hex(Byte value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {kDigits[value / 16], kDigits[value % 16]};
}

std::string upper_case(std::string text) {
    for (char& c : text) c = upper_case(c);
    return text;
}

int hexadecimal_value(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        // Cutting to 16 bits at each digit keeps value from overflowing: "12345" gives 0x2345, and
        // "1G2" gives 0x12.
        if (char_check(c)) value = low_word(value * 16 + (is_digit(c) ? c - '0' : upper_case(c) - 'A' + 10));
    }
    return value;
}

std::string_view take_word(std::string_view& text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // With no word left the search returns npos, which min turns into the whole length. From "  on
    // 5" the word is "on", and " 5" remains.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(kWhiteSpace));
    text.remove_prefix(word.size());
    return word;
}

}  // namespace crt
