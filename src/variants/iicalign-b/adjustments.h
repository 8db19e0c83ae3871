// The bar screens of the chassis whose microcontroller keeps the balance, tilt and convergence values in a
// table of its own, which the model record mirrors in `system_data`.
#pragma once

#include "screens/iic_station.h"

namespace crt::iicalign_b {

// The geometry of one display mode. The record takes that of mode 1 only, and the file is not written.
void fos_adj(IicStation& station);

// These three keep their values in `system_data` and save the model file.
void balance_adj(IicStation& station);
void tilt_adj(IicStation& station);
void misc2_adj(IicStation& station);

// The picture's largest size, which the monitor keeps in its EEPROM too.
void sizemax_adj(IicStation& station);
void vsmax_adj(IicStation& station);

// Drive and bias of one colour temperature, and the picture's luminance. Enter keeps the values in the record
// in memory only: the next save writes them to the file.
void drive_adj(IicStation& station);
void bias_adj(IicStation& station);
void luminance_adj(IicStation& station);

}  // namespace crt::iicalign_b
