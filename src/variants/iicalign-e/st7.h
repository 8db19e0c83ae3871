// The ST7 microcontroller and the EEPROM behind it, which it addresses with 16 bits: the EDID at 0280h, the
// display-mode records from 0300h, the colour and geometry settings from 0500h, the identification at 05F0h.
#pragma once

#include "screens/iic_station.h"

namespace crt::iicalign_e {

// The ST7 is taken to be there, and the bus is left alone.
bool presence_chk(Link& link);

// Each writes its block, reads it back, and shows both until a key is pressed.
void st7_edid(IicStation& station);
void st7_2ab(IicStation& station);

// Dumps of the mode records and of the settings. F10 takes the monitor's values into the model record and
// saves it.
void st7_eeprom1(IicStation& station);
void st7_eeprom2(IicStation& station);

// What the dumps hold, as the record keeps it.
void import_geometry(SFD& record, ByteSpan dump);  // from the mode records of 0300h on
void import_settings(SFD& record, ByteSpan dump);  // from the settings of 0500h on

// Two blocks of the ST7's RAM, until a key is pressed.
void st7_ramdata(IicStation& station);

// A setting in a short frame without a checksum, and a query of a setting's value and maximum.
bool set_usb(Link& link, int code, int value);
bool get_usb(IicStation& station, int code);

// The identification in the record: eight characters of Vendor and eight of Model.
void st7_2ab_info(IicStation& station);

}  // namespace crt::iicalign_e
