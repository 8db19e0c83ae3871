// The value keys of comalign-f for a screen of one bar. No screen of it calls them.
#pragma once

#include "kit/bar_screen.h"
#include "serial/serial_station.h"

namespace crt::comalign_bh {

// As the usual ones, but the current item goes to the monitor after every key, Up and Down included.
Key data1keycheck_sending_every_key(SerialStation& station, const Bar& bar);

}  // namespace crt::comalign_bh
