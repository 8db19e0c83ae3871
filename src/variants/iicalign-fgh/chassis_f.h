// What the chassis with the four-channel PWM screen does in its own way. A chassis that is the same but for
// the three-channel screen takes these too.
#pragma once

#include "screens/iic_station.h"

namespace crt::iicalign_f {

// TILT, High Voltage, Hsize PWM and Purity.
void balance2_adj(IicStation& station);

// Sends the start of the preset mode once, without waiting for its acknowledge.
void adj_start(IicStation& station);

// Clears the mode numbers.
void eeprom_clr(IicStation& station);

// Y fills all four EEPROM pages with FFh, a digit from 0 to 3 one of them.
void init_eep(IicStation& station);

}  // namespace crt::iicalign_f
