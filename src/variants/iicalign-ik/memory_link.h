// The senders of the memory-write link: each value goes into the microcontroller's memory in a legacy frame,
// and a fixed pause follows every frame. No sender looks at the acknowledges.
#pragma once

#include "variants/iicalign-ik/chassis.h"

namespace crt::iicalign_ik {

// The rows of ADJ_Data: an item's address, its maximum, and whether it goes out complemented.
inline constexpr int kAddressHigh = 0;
inline constexpr int kAddressLow = 1;
inline constexpr int kInvert = 3;
static_assert(SFD::kMaximumRow == 2);

// A row of Sys_Data or Color_Data: a place in the microcontroller, and the byte for it.
struct Location {
    Address address;
    Byte& data;
};
Location system_row(SFD& record, int row);
Location color_row(SFD& record, int row);

// The EDID has a fixed place in the microcontroller's memory.
inline constexpr Address kEdidAddress{0x04, 0x00};

// The byte that stands for an item's value in the monitor.
Byte memory_value(SFD& record, const Chassis& chassis, int item, int value);

// An item's working value, at the item's address.
void mntdataout(IicStation& station, const Chassis& chassis, int item);

void byte_write(IicStation& station, Address address, int wr_value);

// So many zero bytes from the address on.
void clear(IicStation& station, int del_no, Address address);

// The three drives of the colour screen.
void color_write(IicStation& station, const Chassis& chassis, Address address);

// A mode's timing as the microcontroller keeps it: the vertical word, then the horizontal word with the
// polarities in its top bits.
Bytes mode_timing(const Mode_Save& mode);

// The timing, three times over.
void SaveFreq(IicStation& station, const Chassis& chassis, const Mode_Save& mode);

// The six geometry values of the working table, twice.
void SaveMode(IicStation& station, const Chassis& chassis, Address address);

// The first four characters of an ACCESS.bus entry, at its address.
void Access_Bus(IicStation& station, const ABD& entry);

// A frame for each byte.
void DDC_DATA_WRITE(IicStation& station, Address address, ByteSpan data);

void clear_eeprom(IicStation& station);

}  // namespace crt::iicalign_ik
