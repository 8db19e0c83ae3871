// The line-drawing characters of code page 437.
#pragma once

namespace crt {

// What a horizontal rule is made of.
struct Rule {
    char left;
    char line;
    char crossing;
    char right;
};

inline constexpr Rule kTopRule{'\xDA', '\xC4', '\xC2', '\xBF'};           // ┌─┬┐
inline constexpr Rule kMiddleRule{'\xC3', '\xC4', '\xC5', '\xB4'};        // ├─┼┤
inline constexpr Rule kBottomRule{'\xC0', '\xC4', '\xC1', '\xD9'};        // └─┴┘
inline constexpr Rule kDoubleTopRule{'\xC9', '\xCD', '\xCB', '\xBB'};     // ╔═╦╗
inline constexpr Rule kDoubleBottomRule{'\xC8', '\xCD', '\xCA', '\xBC'};  // ╚═╩╝
inline constexpr char kUpright = '\xB3';                                  // │
inline constexpr char kDoubleUpright = '\xBA';                            // ║

}  // namespace crt
