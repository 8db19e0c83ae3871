// The six geometry values of a display mode, which are items 0 to 5 on every chassis. On most, row 0 of
// `Cal_Mnt` holds those of mode 1, and each further row a mode's differences from them.
#pragma once

#include "procedures/adjustment.h"

namespace crt::iic {

// One row of `Cal_Mnt`, as it stands.
Places geometry_row(SFD& record, int row);

// Between the working values and the rows that make up `mode_no`.
void load_geometry(IicStation& station);
void keep_geometry(IicStation& station);

// Tells the monitor to store the geometry. The record takes that of mode 1 only.
void store_geometry(IicStation& station);

// Writes the timing and geometry of the modes into the monitor, from the one asked for up to mode 14.
void fos_def(IicStation& station, std::string_view prompt);

// Sweeps the picture's items up and down until a key is pressed.
void auto_demo(IicStation& station);

}  // namespace crt::iic
