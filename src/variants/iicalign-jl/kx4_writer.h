// The EDID and the manufacturer identification into the kx4 microcontroller's EEPROM, each read back and
// compared; a line tells the result of each. The record is only read.
#pragma once

#include "screens/iic_station.h"

namespace crt::iicalign_jl {

// Both blocks in one run, then a key.
void kx4_edid(IicStation& station);

// The identification alone, then a key.
void kx4_2ab(IicStation& station);

}  // namespace crt::iicalign_jl
