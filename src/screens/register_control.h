// Live control of a chip behind the microcontroller: every step of a register's value goes out at once, and
// Tab keeps the pair of sub-address and value in the model record.
#pragma once

#include "screens/iic_station.h"

namespace crt::iic {

void ctrl_tda4856(IicStation& station);

// Asks for the pre-amplifier's bus address first.
void ctrl_preAmp(IicStation& station);

// The sync processor that the microcontroller has a command of its own for.
void qjsync(IicStation& station);

}  // namespace crt::iic
