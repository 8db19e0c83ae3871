#pragma once

#include "screens/iic_station.h"
#include "screens/table_editor.h"

namespace crt::iic {

// The default geometry of every display mode, in decimal, on a screen of its own.
void default_info(IicStation& station, const KeyRules& rules);

// Its editor, inside the frame that default_info draws.
void quillon_run(IicStation& station, const KeyRules& rules);

}  // namespace crt::iic
