/*
 * Makes up a plausible model for a program and puts it on a disk, so that the program finds files
 * to load when it starts. lay_out_bench is the way in for a new folder: a program with a layout
 * gets a binary record from sample_record, and one without gets text downloads. Both take their
 * EDID block from sample_edid. Both also write the work file last, because its presence marks the
 * folder as laid out.
 */
#include "bench/sample_models.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "kit/work_file.h"
#include "platform/text.h"

namespace crt::bench {
namespace {

struct SampleMode {
    float kilohertz;
    float hertz;
    Byte polarity;
};

// Common timings of the monitors' day, from 640 x 480 up.
constexpr std::array kSampleModes{
    SampleMode{31.47F, 59.94F, 0}, SampleMode{37.86F, 72.81F, 0}, SampleMode{37.50F, 75.00F, 0},
    SampleMode{35.16F, 56.25F, 3}, SampleMode{37.88F, 60.32F, 3}, SampleMode{48.08F, 72.19F, 3},
    SampleMode{46.88F, 75.00F, 3}, SampleMode{48.36F, 60.00F, 0},
};

constexpr std::array<Byte, 20> kEdidStart{
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,  // header
    0x08, 0x83, 0x17, 0x00, 0x01, 0x00, 0x00, 0x00,  // maker, product, serial number
    0x0C, 0x07, 0x01, 0x01,                          // week, year, version 1.1
};

// The ceiling of an adjustment. The saved values start at 64, about half of it, so they can be
// moved either way.
constexpr int kSampleMaximum = 127;

void fill_rows(const Layout& layout, SFD& record) {
    for (int item = 0; item < layout.ADJ_Data.columns; ++item) {
        // The codes run on from 0x10: item 0 gets 0x10 and item 5 gets 0x15.
        record.ADJ_Data(SFD::kCodeRow, item) = low_byte(0x10 + item);
        if (layout.ADJ_Data.rows > SFD::kMaximumRow) record.ADJ_Data(SFD::kMaximumRow, item) = kSampleMaximum;
    }
    for (int item = 0; item < layout.SaveADJData.rows; ++item) record.SaveADJData(item) = 64;
    for (int item = 0; item < kGeometryItems; ++item) record.Cal_Mnt(0, item).set(64);
}

void fill_modes(SFD& record) {
    for (int slot = 0; slot < static_cast<int>(kSampleModes.size()); ++slot) {
        // This is a view into the record, so setting its fields changes the record although the
        // variable is const.
        const Mode_Save mode = record.MData(slot);
        mode.address_byte(0) = 0xA8;
        // The slots' addresses lie 16 apart: slot 0 gets 0x20 and slot 7, the last, gets 0x90.
        mode.address_byte(1) = low_byte(0x20 + 0x10 * slot);
        mode.set_Frequency(Mode_Save::kHorizontal, kSampleModes[slot].kilohertz);
        mode.set_Frequency(Mode_Save::kVertical, kSampleModes[slot].hertz);
        mode.Polarity() = kSampleModes[slot].polarity;
        mode.Fac_Usr() = 1;
        mode.Work() = 1;
    }
}

// Each table's rows are tested on their own, because the caller comes here when either table has
// rows and the other may have none.
void fill_registers(const Layout& layout, SFD& record) {
    for (int column = 0; layout.QJSYNC_Data.rows > 0 && column < layout.QJSYNC_Data.columns; ++column) {
        record.QJSYNC_Data(SFD::kSubAddressRow, column) = low_byte(column);
        record.QJSYNC_Data(SFD::kRegisterMaximumRow, column) = 0x3F;
        // About half of the maximum, as 0x80 is of 0xFF in the video table.
        record.QJSYNC_Data(SFD::kDefaultRow, column) = 0x20;
    }
    for (int column = 0; layout.Video_Data.rows > 0 && column < layout.Video_Data.columns; ++column) {
        record.Video_Data(SFD::kSubAddressRow, column) = low_byte(column);
        record.Video_Data(SFD::kRegisterMaximumRow, column) = 0xFF;
        record.Video_Data(SFD::kDefaultRow, column) = 0x80;
    }
}

}  // namespace

Bytes sample_edid() {
    Bytes edid(kEdidSize);
    std::ranges::copy(kEdidStart, edid.begin());
    // Sealing comes last, since the checksum depends on the bytes before it. Those after
    // kEdidStart are still zero here.
    seal_edid(edid);
    return edid;
}

SFD sample_record(const Layout& layout) {
    SFD record{layout};
    // fill_rows also sets the saved values and the geometry, so a layout without adjustment rows
    // keeps those as the new record has them.
    if (layout.ADJ_Data.rows > 0) fill_rows(layout, record);
    fill_modes(record);
    if (layout.QJSYNC_Data.rows > 0 || layout.Video_Data.rows > 0) fill_registers(layout, record);

    std::ranges::copy(sample_edid(), record.DDC_Data().begin());

    for (int row = 0; row < layout.Color_Data.rows; ++row) {
        for (int column = 0; column < layout.Color_Data.columns; ++column)
            record.Color_Data(row, column) = 0x80;
    }
    // Both names are padded with spaces to eight characters. The loop takes its length from the
    // layout, which must therefore have no more than eight rows here.
    constexpr std::string_view kVendor = "BENCH   ";
    constexpr std::string_view kModel = "CRT-17  ";
    for (int character = 0; character < layout.MANUFAC_Data.rows; ++character) {
        record.MANUFAC_Data(character, SFD::kVendor) = static_cast<Byte>(kVendor[character]);
        record.MANUFAC_Data(character, SFD::kModel) = static_cast<Byte>(kModel[character]);
    }
    return record;
}

void lay_out_sample_model(Disk& disk, const Layout& layout) {
    SFD record = sample_record(layout);
    const std::span<Byte> bytes = record.bytes();
    const std::string name{kSampleModel};
    // The order matters: if the model cannot be written, the work file is not tried, so the folder
    // is not marked as laid out and a later start lays it out again.
    if (!disk.write(name + ".SFD", {reinterpret_cast<const char*>(bytes.data()), bytes.size()}) ||
        !disk.write(kWorkFile, name + ".DAT")) {
        throw std::runtime_error{"The sample model cannot be written"};
    }
}

void lay_out_sample_downloads(Disk& disk) {
    std::string edid;
    const Bytes bytes = sample_edid();
    // Sixteen bytes go on a line: byte 15 is followed by a line end, byte 16 by a space.
    for (std::size_t i = 0; i < bytes.size(); ++i) edid += hex(bytes[i]) + (i % 16 == 15 ? "\n" : " ");
    const std::string name{kSampleModel};
    if (!disk.write_text(name + ".edd", edid) || !disk.write_text(name + ".2ab", "BENCH\nCRT-17\n$\n") ||
        !disk.write(kWorkFile, name + ".DAT")) {
        throw std::runtime_error{"The sample download files cannot be written"};
    }
}

void lay_out_bench(Disk& disk, const Program& program) {
    if (!disk.read(kWorkFile).missing) return;
    if (program.layout != nullptr) {
        lay_out_sample_model(disk, *program.layout);
    } else {
        lay_out_sample_downloads(disk);
    }
}

}  // namespace crt::bench
