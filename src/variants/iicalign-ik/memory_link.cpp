/*
 * Turns record values and working values into frames for the microcontroller's memory. Most
 * senders pass an address, bytes and their own pause to write, which wraps them in a legacy frame;
 * SaveMode and clear_eeprom call the link directly. Only mntdataout converts its value through
 * memory_value; the other senders put out plain low bytes.
 */
#include "variants/iicalign-ik/memory_link.h"

namespace crt::iicalign_ik {
namespace {

constexpr int kData = 2;
constexpr int kRaised = 0x80;

// The microcontroller reads the bytes at these addresses as signed.
bool is_signed_place(Byte address_low) {
    return (address_low >= 0xE0 && address_low <= 0xE4) || (address_low >= 0xF0 && address_low <= 0xF3);
}

void write(IicStation& station, Address address, ByteSpan data, milliseconds pause, int copies = 1) {
    station.legacy.send(legacy_frame(address, data), pause, copies);
}

}  // namespace

Location system_row(SFD& record, int row) {
    // The Location refers to the data byte inside the record, so writing through it changes the
    // record, and it must not outlive the record.
    return {{record.Sys_Data(row, 0), record.Sys_Data(row, 1)}, record.Sys_Data(row, kData)};
}

Location color_row(SFD& record, int row) {
    return {{record.Color_Data(row, 0), record.Color_Data(row, 1)}, record.Color_Data(row, kData)};
}

Byte memory_value(SFD& record, const Chassis& chassis, int item, int value) {
    int v = value;
    if (record.ADJ_Data(kInvert, item) != 0) {
        // With a maximum of 7Fh, 20h goes out as DFh & 7Fh = 5Fh. This equals maximum minus value
        // only if the maximum is a run of one bits.
        v = record.ADJ_Data(SFD::kMaximumRow, item) & (value ^ 0xFF);
    } else if (item == chassis.sub_contrast_item) {
        v += kRaised;
    }
    // Moves 0..FFh to -128..127 in signed reading: 0 becomes 80h, FFh becomes 7Fh. After a
    // sub-contrast raise the two additions cancel out in the low byte.
    if (is_signed_place(record.ADJ_Data(kAddressLow, item))) v += kRaised;
    return low_byte(v);
}

void mntdataout(IicStation& station, const Chassis& chassis, int item) {
    SFD& record = station.FDATA;
    const Address address{record.ADJ_Data(kAddressHigh, item), record.ADJ_Data(kAddressLow, item)};
    const Byte value = memory_value(record, chassis, item, station.items.adjdat.at(item));
    write(station, address, Bytes{value}, 10ms);
}

void byte_write(IicStation& station, Address address, int wr_value) {
    write(station, address, Bytes{low_byte(wr_value)}, 20ms);
}

void clear(IicStation& station, int del_no, Address address) {
    // Parentheses make del_no zeros; braces would list two bytes.
    write(station, address, Bytes(del_no, 0), 200ms);
}

void color_write(IicStation& station, const Chassis& chassis, Address address) {
    const auto& adjdat = station.items.adjdat;
    write(station, address, Bytes{low_byte(adjdat[7]), low_byte(adjdat[8]), low_byte(adjdat[9])},
          chassis.pauses.color_frame);
}

Bytes mode_timing(const Mode_Save& mode) {
    const int hs = low_word(truncated(mode.Frequency(Mode_Save::kHorizontal) * 6.144));
    const int vs = low_word(truncated(mode.Frequency(Mode_Save::kVertical) * 100.0));
    // Example: horizontal 48.4 gives 297 = 0129h, vertical 60 gives 6000 = 1770h; with polarity 2
    // the bytes are 17 70 81 29. The horizontal word must stay below 4000h, or it runs into the
    // polarity bits.
    return {high_byte(vs), low_byte(vs), low_byte(high_byte(hs) | mode.Polarity() << 6), low_byte(hs)};
}

void SaveFreq(IicStation& station, const Chassis& chassis, const Mode_Save& mode) {
    write(station, mode.address(), mode_timing(mode), chassis.pauses.mode_frame, 3);
}

void SaveMode(IicStation& station, const Chassis& chassis, Address address) {
    Bytes geometry;
    for (int item = 0; item < kGeometryItems; ++item)
        geometry.push_back(low_byte(station.items.adjdat[item]));
    station.legacy.SaveMode(address, geometry, chassis.pauses.mode_frame);
}

void Access_Bus(IicStation& station, const ABD& entry) {
    write(station, entry.address(), entry.DATA().first(4), 100ms);
}

void DDC_DATA_WRITE(IicStation& station, Address address, ByteSpan data) {
    for (int i = 0; i < count_of(data); ++i) write(station, address.plus(i), data.subspan(i, 1), 50ms);
}

void clear_eeprom(IicStation& station) {
    station.legacy.send(legacy_frame(LegacyOpcode::ClearEeprom));
}

}  // namespace crt::iicalign_ik
