// The reduced screens of the chassis whose counter lies among the first bytes of its EEPROM page.
#pragma once

#include "screens/iic_station.h"

namespace crt::iicalign_h {

// PIN BALANCE, PARALLELOGRAM, TOP CORNER and BOTTOM CORNER.
void balance1_adj(IicStation& station);

// TILT alone.
void balance2_adj(IicStation& station);

// The four bias items, G2_ADJ left out.
void bias_adj(IicStation& station);

// BRIGHTNESS and ABL, stored as colour 1 and then as settings.
void luminance_adj(IicStation& station);

void self_ras(IicStation& station);

// On no menu: a digit from 1 to 4 fills one EEPROM page with FFh, A all four.
void init_eep(IicStation& station);

}  // namespace crt::iicalign_h
