// The commands that this chassis's microcontroller has beyond the common ones.
#pragma once

#include "screens/iic_station.h"

namespace crt::iicalign_b {

// Repeats the preset start until the monitor takes it.
void adj_start(IicStation& station);

// The earth magnetic sensor: its two calibration points, then its readings until a key is pressed.
void cal_ems(IicStation& station);
void read_ems(IicStation& station);

// One byte into the monitor's EEPROM, read back, and written again while it differs: six times at most, each
// failure shown until a key is pressed.
void write_EEP(IicStation& station, Address address, int wr_data);

// The OSD brightness of the record into the monitor's EEPROM, once, with both bytes shown.
void OSD(IicStation& station);

}  // namespace crt::iicalign_b
