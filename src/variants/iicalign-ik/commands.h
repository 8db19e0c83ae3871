// The service dialogs of the memory-write chassis. None of them changes the record.
#pragma once

#include "variants/iicalign-ik/chassis.h"

namespace crt::iicalign_ik {

// Every row of the system table into the monitor, each at its own address.
void sys_write(IicStation& station, const Chassis& chassis);

void adj_start(IicStation& station, const Chassis& chassis);
void adj_exit(IicStation& station, const Chassis& chassis);
void fact_del(IicStation& station, const Chassis& chassis);
void user_del(IicStation& station);
void eeprom_clr(IicStation& station);

// The EDID and the four ACCESS.bus entries.
void ddc2ab_save(IicStation& station);

}  // namespace crt::iicalign_ik
