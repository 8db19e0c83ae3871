#include "variants/iicalign-e/st7.h"

#include <array>

#include "kit/popups.h"
#include "platform/text.h"
#include "procedures/dumps.h"
#include "procedures/prompts.h"
#include "procedures/transfers.h"
#include "screens/model_tables.h"
#include "variants/iicalign-e/adjustments.h"

namespace crt::iicalign_e {
namespace {

constexpr Command kDumpEeprom{0xEE};
constexpr Byte kShortSet = 0x0F;
constexpr Byte kQuery = 0xF0;

constexpr iic::BlockMap kSt7Blocks{.edid{0x02, 0x80}, .identification{0x05, 0xF0}, .before_reply = 50ms};

// A display-mode record is fifteen bytes, and its geometry the six from the fifth on.
constexpr int kModeRecord = 15;
constexpr int kGeometryInRecord = 5;
constexpr int kModesImported = 12;

constexpr int kSettingsStart = 0x0500;

// An item's value in the settings, for colour setting `color` where it has one.
struct Setting {
    int address;
    int item;
    int color = 1;
};

constexpr std::array kImportedSettings{
    Setting{.address = 0x594, .item = 13},              // BRIGHTNESS
    Setting{.address = 0x595, .item = 12},              // CONTRAST
    Setting{.address = 0x596, .item = 7},               // PIN BALANCE
    Setting{.address = 0x597, .item = 8},               // PARALLELOGRAM
    Setting{.address = 0x598, .item = 14},              // ABL
    Setting{.address = 0x59C, .item = 9},               // TILT
    Setting{.address = 0x59D, .item = 10},              // HIGH VOLTAGE
    Setting{.address = 0x59E, .item = 11},              // B+ VOLTAGE
    Setting{.address = 0x5A5, .item = 20, .color = 1},  // SUB BRIGHT
    Setting{.address = 0x5A6, .item = 17, .color = 1},  // SUB CONTRAST
    Setting{.address = 0x5A7, .item = 18, .color = 1},  // R-BIAS
    Setting{.address = 0x5A8, .item = 19, .color = 1},  // G-BIAS
    Setting{.address = 0x5A9, .item = 20, .color = 2},
    Setting{.address = 0x5AA, .item = 17, .color = 2},
    Setting{.address = 0x5AB, .item = 18, .color = 2},
    Setting{.address = 0x5AC, .item = 19, .color = 2},
    Setting{.address = 0x5AD, .item = 15, .color = 1},  // R-DRIVE
    Setting{.address = 0x5AE, .item = 16, .color = 1},  // B-DRIVE
    Setting{.address = 0x5AF, .item = 15, .color = 2},
    Setting{.address = 0x5B0, .item = 16, .color = 2},
};

iic::Dump eeprom_dump(Address first, int blocks, int closing_stops) {
    iic::Dump dump{
        .plan{.request = kDumpEeprom, .before_reply = 50ms, .closing_stops = closing_stops},
        .bytes_per_line = kModeRecord,
        .first_label = word_of(first.high, first.low),
    };
    for (int block = 0; block < blocks; ++block) {
        const int address = dump.first_label + 128 * block;
        dump.plan.blocks.push_back({high_byte(address), low_byte(address)});
    }
    return dump;
}

// Waits for F10, and imports only what the monitor has answered.
void offer_import(IicStation& station, const iic::HexDump& dump, void (*import)(SFD&, ByteSpan)) {
    if (station.keyboard.inkey() != KeyWord::F10) return;
    if (!dump.reply().acknowledged) return iic::notify(station, kTransmissionError);
    import(station.FDATA, dump.reply().bytes);
    station.model.data_save_auto();
}

}  // namespace

bool presence_chk(Link&) {
    return true;
}

void st7_edid(IicStation& station) {
    iic::write_edid(station, kSt7Blocks);
}

void st7_2ab(IicStation& station) {
    iic::write_identification(station, kSt7Blocks);
}

void st7_eeprom1(IicStation& station) {
    const iic::HexDump dump{station, eeprom_dump({0x03, 0x00}, 4, 2)};
    offer_import(station, dump, import_geometry);
}

void st7_eeprom2(IicStation& station) {
    const iic::HexDump dump{station, eeprom_dump({0x05, 0x00}, 2, 1)};
    offer_import(station, dump, import_settings);
}

// Mode 1 absolutely, the next eleven as their differences from it.
void import_geometry(SFD& record, ByteSpan dump) {
    const auto geometry = [&](int mode, int item) {
        return int{dump[kModeRecord * mode + kGeometryInRecord + item]};
    };
    for (int item = 0; item < kGeometryItems; ++item) record.Cal_Mnt(0, item).set(geometry(0, item));
    for (int mode = 1; mode < kModesImported; ++mode) {
        for (int item = 0; item < kGeometryItems; ++item) {
            record.Cal_Mnt(mode, item).set(geometry(mode, item) - geometry(0, item));
        }
    }
}

void import_settings(SFD& record, ByteSpan dump) {
    for (const Setting& setting : kImportedSettings) {
        place_of(record, setting.item, setting.color).set(dump[setting.address - kSettingsStart]);
    }
}

void st7_ramdata(IicStation& station) {
    iic::kx4_ramdata(station, {.before_reply = 50ms, .after_reply = 50ms});
}

bool set_usb(Link& link, int code, int value) {
    link.send(Bytes{kMonitorWrite, kShortSet, low_byte(code), low_byte(value)});
    link.clock.delay(5ms);
    return true;
}

bool get_usb(IicStation& station, int code) {
    station.link.send(Bytes{kMonitorWrite, kQuery, low_byte(code)});
    station.clock.delay(10ms);
    const Bytes reply = station.link.mcu_reply(2).bytes;
    station.clock.delay(50ms);
    station.console.print_plain({4, 10}, formatted("Received data is cur:%3d  max:%3d", reply[0], reply[1]));
    return true;
}

void st7_2ab_info(IicStation& station) {
    iic::kx4_2ab_info(station, Edge::Stop, kEditable);
}

}  // namespace crt::iicalign_e
