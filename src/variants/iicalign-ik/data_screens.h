// The data screens of the memory-write chassis: the shared table screens, on which nothing can be typed.
#pragma once

#include "variants/iicalign-ik/chassis.h"

namespace crt::iicalign_ik {

void abus_info(IicStation& station);
void adj_info(IicStation& station, const Chassis& chassis);
void sys_info(IicStation& station, const Chassis& chassis);
void color_info(IicStation& station, const Chassis& chassis);
void mode_info(IicStation& station);
void rec_info(IicStation& station);

// A store also writes the block into the text file "edid.dat".
void edid_info(IicStation& station, const Chassis& chassis);
void default_info(IicStation& station, const Chassis& chassis);

// Asks the monitor for a reply, listens while it sends it as the bus master, and judges it by its XOR.
void read_(IicStation& station);

// Listens for a reply of data_no + 4 bytes into ack_dat, and returns how many arrived.
int ack_chk(IicStation& station, int data_no);

}  // namespace crt::iicalign_ik
