// The monitor's DDC EEPROM, a 24LC21 that sits on the bus itself. No acknowledge is looked at.
#pragma once

#include "iiclink/link.h"

namespace crt {

// Takes the chip out of its transmit-only mode.
void wake_2421(Link& link);

// The caller waits 10 ms for the write cycle.
void Write2421(Link& link, Byte addr, Byte data);
Byte Read2421(Link& link, Byte addr);

// So many bytes from address 0, in one sequential read.
Bytes read_all_2421(Link& link, int count);

}  // namespace crt
