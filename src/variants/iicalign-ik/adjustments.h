// The bar screens of the memory-write chassis. Every value key sends the new value at once; Enter keeps the
// values in the record and the model file, and writes them again at the places where the monitor stores them.
#pragma once

#include "variants/iicalign-ik/chassis.h"

namespace crt::iicalign_ik {

void fos_adj(IicStation& station, const Chassis& chassis);
void tilt_adj(IicStation& station, const Chassis& chassis);
void color_adj(IicStation& station, const Chassis& chassis);
void abl_adj(IicStation& station, const Chassis& chassis);

// A mode's timing and the six geometry values of the working table, into the monitor.
void modesave(IicStation& station, const Chassis& chassis, int modeno);

// The drives and the sub-contrast of colour set 1 or 2 from the working table. Set 1 also goes to the third.
void colorsave(IicStation& station, const Chassis& chassis, int n);

}  // namespace crt::iicalign_ik
