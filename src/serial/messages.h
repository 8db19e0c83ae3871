// The one sender of the serial family. What it sends, and with which pauses, is the chassis's Framing.
#pragma once

#include "serial/serial_station.h"

namespace crt {

// The current item's command byte and value.
void mntdataout(SerialStation& station);

// Asks the monitor to store the adjusted values; nothing where the chassis has no such command.
void data_save_n(SerialStation& station);

// One command byte, after the link open command where the chassis has one.
void single_cmd(SerialStation& station, Byte command);

// A command byte, then its value, then the save command.
void cmd_value(SerialStation& station, Byte command, int value);

// The link open and close commands; nothing where the chassis has none.
void rs232_on_n(SerialStation& station);
void rs232_off_n(SerialStation& station);

// So many copies of the byte, each after the pause.
void send_copies(SerialStation& station, Byte byte, const Repeat& repeat);

// Puts the value in the item's place and sends it. The current item stays as it was.
void send_value(SerialStation& station, int item, int value);

}  // namespace crt
