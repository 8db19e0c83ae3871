/*
 * Holds at most one key taken from the terminal in waiting_, so looking for a key never loses it.
 */
#include "platform/keyboard.h"

namespace crt {

KeyWord Keyboard::inkey() {
    second_half_.reset();
    wait_until_key_waiting();
    return *std::exchange(waiting_, std::nullopt);
}

char Keyboard::getch() {
    if (second_half_) return *std::exchange(second_half_, std::nullopt);
    const KeyWord key = inkey();
    // F1, 0x3B00, comes out as 0 now and as 0x3B from the next getch().
    if (character_of(key) == '\0') second_half_ = scan_code_of(key);
    return character_of(key);
}

bool Keyboard::key_waiting() {
    if (!waiting_) waiting_ = terminal_.poll_key();
    return waiting_.has_value();
}

void Keyboard::wait_until_key_waiting() {
    if (waiting_) return;
    before_wait_();
    waiting_ = terminal_.wait_for_key();
}

}  // namespace crt
