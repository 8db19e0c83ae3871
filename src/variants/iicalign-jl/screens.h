// The procedures that only the two smallest VCP chassis have.
#pragma once

#include "screens/iic_station.h"

namespace crt::iicalign_jl {

// A single TILT bar that starts at half its maximum and sends after every key.
void tilt_adj(IicStation& station);

// The first page of the default geometry, to be looked at only.
void quillon_run(IicStation& station);

// A mode's own geometry, sent before the screen opens. Enter tells the monitor to store it, and the record
// keeps nothing.
void fos_adj(IicStation& station);

}  // namespace crt::iicalign_jl
