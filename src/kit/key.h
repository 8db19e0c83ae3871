#pragma once

#include <initializer_list>

#include "platform/keyboard.h"

namespace crt {

// A key as the adjustment screens and dialogs read it: one character, in upper case. An extended key comes
// as Prefix and then its scan code, so the letters G, H, I, K, M, O, P and Q act as those keys too.
enum class Key : Byte {
    Prefix = 0x00,
    Backspace = 0x08,
    Enter = 0x0D,
    Esc = 0x1B,
    Home = 0x47,
    Up = 0x48,
    PgUp = 0x49,
    Left = 0x4B,
    Right = 0x4D,
    End = 0x4F,
    Down = 0x50,
    PgDn = 0x51,
    No = 'N',
    Yes = 'Y',
};

constexpr Key key_of(char character) {
    return static_cast<Key>(character);
}

constexpr bool ends_input(Key key) {
    return key == Key::Enter || key == Key::Esc;
}

Key mkeycheck(Keyboard& keyboard);

// The transfers' name for it.
inline Key keycheck(Keyboard& keyboard) {
    return mkeycheck(keyboard);
}

// Ignores every key but these.
Key await_one_of(Keyboard& keyboard, std::initializer_list<Key> keys);

}  // namespace crt
