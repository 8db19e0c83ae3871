// The sub-brightness and contrast-slope screens of comalign-b, which hold EXT-BRIGHT or EXT-CONTRAST at 127
// while the operator adjusts what lies under it.
#pragma once

#include "serial/screens.h"

namespace crt::comalign_bh {

// SUB-BRT1 and SUB_BRT2 with EXT-BRIGHT held, and EXT-BRIGHT itself on the third row, where it is let go.
void sub_brt(SerialStation& station);

// The two contrast slopes, with EXT-CONTRAST held.
void cont_sl(SerialStation& station);

}  // namespace crt::comalign_bh
