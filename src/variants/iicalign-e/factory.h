// The service commands of the ST7 chassis. Each goes out on Y until the monitor acknowledges it; none waits
// for the monitor first.
#pragma once

#include "screens/iic_station.h"

namespace crt::iicalign_e {

void adj_start(IicStation& station);
void adj_exit(IicStation& station);
void adj_facon(IicStation& station);
void adj_facoff(IicStation& station);  // copies the factory modes
void adj_usrdel(IicStation& station);
void adj_facdel(IicStation& station);
void adj_cmdel(IicStation& station);  // the current mode
void eeprom_clr(IicStation& station);

}  // namespace crt::iicalign_e
