// Whole blocks between the model record and the memories behind the microcontroller, shown byte by byte.
#pragma once

#include "iiclink/blocks.h"
#include "kit/drawing.h"
#include "screens/iic_station.h"

namespace crt::iic {

// Where a microcontroller keeps the two blocks that are written and verified, and how long it needs to have a
// reply ready.
struct BlockMap {
    Address edid;
    Address identification;
    milliseconds before_reply;
};

inline constexpr BlockMap kKx4Blocks{
    .edid = eeprom(3, 0x80), .identification = eeprom(2, 0xF0), .before_reply = 100ms};

inline constexpr std::string_view kEdidWritten = "EDID Write OK !!";
inline constexpr std::string_view kIdentificationWritten = "Manufacture ID Write OK !!";

// Each writes its block, reads it back, and shows the bytes in pairs until a key is pressed.
void write_edid(IicStation& station, const BlockMap& map);
void write_identification(IicStation& station, const BlockMap& map);
void kx4_edid(IicStation& station);
void kx4_2ab(IicStation& station);

// The label if all bytes came back as they were sent, else the number of those that did not.
void print_verdict(Console& console, const Label& success, int differences);

// The model's EDID straight into the DDC EEPROM, and the EEPROM's contents beside the model's.
void write_2421(IicStation& station);
void read_2421(IicStation& station);
void compare_2421(IicStation& station);  // read_2421 without its opening stop condition

void data_clear(Console& console);

}  // namespace crt::iic
