// How a chassis frames what it sends: the copies of each byte, the pauses before them, and the commands that
// open and close the monitor's link. Nothing comes back on the line.
#pragma once

#include <optional>

#include "platform/hardware.h"

namespace crt {

// So many copies of a byte, each after the pause.
struct Repeat {
    int copies = 2;
    milliseconds pause = 10ms;
};

// An item's command byte and its value byte, each repeated.
struct AdjustmentFrame {
    int copies = 2;
    milliseconds first = 10ms;         // before the first command byte
    milliseconds between = 10ms;       // before every further copy
    milliseconds before_value = 10ms;  // before the first value byte
    milliseconds after = 20ms;
};

// A monitor whose serial input has to be switched on and off.
struct LinkCommands {
    milliseconds before = 100ms;
    Repeat repeat{.copies = 4, .pause = 15ms};
    milliseconds after = 100ms;
};

struct Framing {
    AdjustmentFrame adjustment;
    Repeat command;                 // a single command, and each half of a value command
    milliseconds value_gap = 20ms;  // after each half of a value command
    std::optional<LinkCommands> link;
    std::optional<int> inverted_item;  // this item's value goes out as 127 - value
    std::optional<Byte> save = 0xF1;   // the command that stores the adjusted values
};

// The byte that opens the link and the one that closes it.
enum class LinkCommand : Byte { Open = 0xFC, Close = 0xFD };

// Sent once, without a pause, when the port dialog has opened the link again.
inline constexpr Byte kPortSelected = 0xA3;

}  // namespace crt
