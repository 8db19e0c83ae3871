// The screens of this chassis's own parts of the model record.
#pragma once

#include "screens/iic_station.h"

namespace crt::iicalign_b {

// The command code and the maximum of all 36 items, in three blocks; the middle row of the record goes
// through unchanged.
void adj_info(IicStation& station);

// The OSD brightness, the first byte of the identification table on this chassis.
void osdbrt_info(IicStation& station);

// What the bits of the monitor's option byte mean, one to a row.
void option_disp(Console& console, int DATA);

}  // namespace crt::iicalign_b
