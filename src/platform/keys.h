#pragma once

#include <cstdint>

#include "platform/bytes.h"

namespace crt {

// A key as the keyboard service delivers it: the scan code in the high byte, the character in the low one.
// An extended key has the character 0. Nothing looks at the scan code of a printing key, so it has none.
enum class KeyWord : std::uint16_t {
    Esc = 0x011B,
    Backspace = 0x0E08,
    Tab = 0x0F09,
    Enter = 0x1C0D,
    Space = 0x0020,
    F1 = 0x3B00,
    F2 = 0x3C00,
    F3 = 0x3D00,
    F4 = 0x3E00,
    F5 = 0x3F00,
    F6 = 0x4000,
    F7 = 0x4100,
    F8 = 0x4200,
    F9 = 0x4300,
    F10 = 0x4400,
    Home = 0x4700,
    Up = 0x4800,
    PgUp = 0x4900,
    Left = 0x4B00,
    Right = 0x4D00,
    End = 0x4F00,
    Down = 0x5000,
    PgDn = 0x5100,
};

constexpr KeyWord printing_key(char character) {
    return static_cast<KeyWord>(static_cast<Byte>(character));
}

constexpr char character_of(KeyWord key) {
    return static_cast<char>(low_byte(static_cast<int>(key)));
}

constexpr char scan_code_of(KeyWord key) {
    return static_cast<char>(high_byte(static_cast<int>(key)));
}

}  // namespace crt
