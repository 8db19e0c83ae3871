#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keys.h"

namespace crt {

// Turns what xterm, the Linux console and rxvt send into key words. A modified key counts as the plain one.
// Unknown sequences and bytes outside ASCII are dropped whole, since letters are keys that move a monitor.
class KeyDecoder {
public:
    void feed(std::string_view bytes);

    // How long to wait for the rest of a sequence that has begun; nothing when none has.
    std::optional<std::chrono::milliseconds> patience() const;

    // That time is over: an Esc that began no sequence after all is the Esc key.
    void time_out();

    std::optional<KeyWord> take();

private:
    void decode(bool more_may_come);

    std::string pending_;
    std::deque<KeyWord> keys_;
    bool after_return_ = false;
};

}  // namespace crt
