#pragma once

#include "screens/iic_station.h"
#include "screens/table_editor.h"

namespace crt::iic {

struct ModeTable {
    int factory_limit = 15;  // with so many working factory modes, a user mode cannot become another
    KeyRules rules = kEditable;
};

// The thirty display modes, ten at a time.
void mode_info(IicStation& station, const ModeTable& table);

}  // namespace crt::iic
