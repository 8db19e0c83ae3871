#pragma once

#include <functional>
#include <optional>

#include "platform/hardware.h"

namespace crt {

// The two ways of reading keys: as whole key words, and as characters.
class Keyboard {
public:
    Keyboard(Terminal& terminal, std::function<void()> before_wait)
        : terminal_(terminal), before_wait_(std::move(before_wait)) {}

    // One whole key. The unread second half of an earlier extended key is dropped.
    KeyWord inkey();

    // One character. An extended key is two of them: 0, then its scan code.
    char getch();

    // These two leave the key to be read.
    bool key_waiting();
    void wait_until_key_waiting();

private:
    Terminal& terminal_;
    std::function<void()> before_wait_;
    std::optional<KeyWord> waiting_;
    std::optional<char> second_half_;
};

}  // namespace crt
