// Listening while the monitor is the bus master. Every wait is bounded by a number of reads of the port, and
// a routine whose wait runs out returns nothing.
#pragma once

#include <array>
#include <optional>

#include "iiclink/bus.h"

namespace crt {

// One byte, acknowledged or not.
std::optional<Byte> byte_read(Lines& lines);
std::optional<Byte> byte_read1(Lines& lines);

// A start condition, then as many of `count` bytes as arrive.
Bytes receive_as_slave(Lines& lines, int count);

// Twelve bytes, of which the last is the XOR of the others.
using AbusMessage = std::array<Byte, 12>;
std::optional<AbusMessage> Abus_RECEIVE(Lines& lines, Bus& bus);

}  // namespace crt
