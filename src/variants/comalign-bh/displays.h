// Two read-only displays of the working values, which comalign-b and comalign-c carry and no menu reaches.
#pragma once

#include "serial/serial_station.h"

namespace crt::comalign_bh {

// Each shows its values until a key is pressed, and leaves the key to the menu.
void all1(SerialStation& station);
void all2(SerialStation& station);

}  // namespace crt::comalign_bh
