// Service dialogs that are on no menu at present.
#pragma once

#include "screens/iic_station.h"

namespace crt::iic {

// Sends the store commands of the colour and luminance screens.
void save_color(IicStation& station);

// Enter switches the TV mode on, and Esc off.
void TV_mode(IicStation& station);

// Marks the preset modes in the monitor's EEPROM.
void wr_mode(IicStation& station);

// Switches the full scan and the mode information.
void auto_keyfunc(IicStation& station);

}  // namespace crt::iic
