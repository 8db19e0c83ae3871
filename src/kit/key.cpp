/*
 * Reduces a keystroke to a Key by upper-casing its character and dropping the top bit, and can
 * wait for one of a given set.
 */
#include "kit/key.h"

#include <algorithm>

#include "platform/text.h"

namespace crt {

Key mkeycheck(Keyboard& keyboard) {
    const char kbdvalin = keyboard.getch();
    const char kbdvalup = upper_case(kbdvalin);
    return static_cast<Key>(kbdvalup & 0x7F);
}

Key await_one_of(Keyboard& keyboard, std::initializer_list<Key> keys) {
    for (;;) {
        const Key kbdval = mkeycheck(keyboard);
        if (std::ranges::count(keys, kbdval) != 0) return kbdval;
    }
}

}  // namespace crt
