/*
 * Defines the colours of the text screen and the pairs the programs paint with. A Color is one of
 * sixteen numbers, and an Attribute joins two of them with a blink flag. The console stores an
 * Attribute in each cell it paints and remembers the last one it printed with.
 */
#pragma once

#include "platform/bytes.h"

namespace crt {

// The first eight can be backgrounds.
enum class Color : Byte {
    // The values count up from 0 in the order of the PC's text mode, so the order must not change.
    // A background there has three bits, which is why only values 0 to 7 fit.
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    Grey,
    // From here on each colour is the bright form of the one eight places earlier: Blue is 1 and
    // LightBlue 9, Brown is 6 and Yellow 14.
    DarkGrey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};

struct Attribute {
    Color foreground = Color::Grey;
    Color background = Color::Black;
    bool blinks = false;

    // Blinking counts too: two attributes with equal colours differ if only one blinks.
    bool operator==(const Attribute&) const = default;
};

// Works on its own copy, so the constants below can be passed in and stay steady.
constexpr Attribute blinking(Attribute attribute) {
    attribute.blinks = true;
    return attribute;
}

// In these names the foreground comes first, and none of them blinks.
inline constexpr Attribute kGreyOnBlack{Color::Grey, Color::Black};
inline constexpr Attribute kWhiteOnBlack{Color::White, Color::Black};
inline constexpr Attribute kCyanOnBlue{Color::Cyan, Color::Blue};
inline constexpr Attribute kGreyOnBlue{Color::Grey, Color::Blue};
inline constexpr Attribute kLightGreenOnBlue{Color::LightGreen, Color::Blue};
inline constexpr Attribute kLightCyanOnBlue{Color::LightCyan, Color::Blue};
inline constexpr Attribute kLightMagentaOnBlue{Color::LightMagenta, Color::Blue};
inline constexpr Attribute kYellowOnBlue{Color::Yellow, Color::Blue};
inline constexpr Attribute kWhiteOnBlue{Color::White, Color::Blue};
inline constexpr Attribute kWhiteOnGreen{Color::White, Color::Green};
inline constexpr Attribute kBlackOnCyan{Color::Black, Color::Cyan};
inline constexpr Attribute kBlueOnCyan{Color::Blue, Color::Cyan};
inline constexpr Attribute kWhiteOnCyan{Color::White, Color::Cyan};
inline constexpr Attribute kBlackOnRed{Color::Black, Color::Red};
inline constexpr Attribute kWhiteOnRed{Color::White, Color::Red};
inline constexpr Attribute kWhiteOnMagenta{Color::White, Color::Magenta};
inline constexpr Attribute kBlueOnBrown{Color::Blue, Color::Brown};
inline constexpr Attribute kBlackOnGrey{Color::Black, Color::Grey};
inline constexpr Attribute kBlueOnGrey{Color::Blue, Color::Grey};
inline constexpr Attribute kRedOnGrey{Color::Red, Color::Grey};
inline constexpr Attribute kMagentaOnGrey{Color::Magenta, Color::Grey};
inline constexpr Attribute kWhiteOnGrey{Color::White, Color::Grey};

}  // namespace crt
