// The register tables of the chips behind the microcontroller: each register's sub-address, maximum and
// default.
#pragma once

#include "screens/iic_station.h"

namespace crt::iic {

// The deflection controller's table, under the headers of the one chip or of the other.
void TDA4856_info(IicStation& station);
void QJ_info(IicStation& station);

// The video pre-amplifier's.
void M52742_info(IicStation& station);

}  // namespace crt::iic
