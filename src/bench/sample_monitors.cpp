#include "bench/sample_monitors.h"

#include <algorithm>
#include <array>

#include "bench/sample_models.h"

namespace crt::bench {
namespace {

// 1234 hours, 30 minutes and 45 seconds.
constexpr std::array<Byte, 4> kElapsedTime{0x04, 0xD2, 0x1E, 0x2D};

void count_elapsed_time_at(Microcontroller& mcu, Byte offset) {
    mcu.elapsed_time_at = offset;
    std::ranges::copy(kElapsedTime, mcu.memories[0xAE].begin() + offset);
}

// An item's value in the settings of the ST7's EEPROM.
struct Setting {
    int address;
    Byte value;
};

constexpr std::array kSt7Settings{
    Setting{0x594, 0x5A},  // brightness
    Setting{0x595, 0xC8},  // contrast
    Setting{0x596, 0x80},  // pin balance
    Setting{0x597, 0x7E},  // parallelogram
    Setting{0x598, 0x40},  // ABL
    Setting{0x59C, 0x82},  // tilt
    Setting{0x59D, 0x90},  // high voltage
    Setting{0x59E, 0x88},  // B+ voltage
    Setting{0x5A5, 0x70},  // sub bright, sub contrast, red and green bias of colour 1, then of colour 2
    Setting{0x5A6, 0x80}, Setting{0x5A7, 0x60}, Setting{0x5A8, 0x64},
    Setting{0x5A9, 0x72}, Setting{0x5AA, 0x84}, Setting{0x5AB, 0x62},
    Setting{0x5AC, 0x66}, Setting{0x5AD, 0xA0},  // red and blue drive of colour 1, then of colour 2
    Setting{0x5AE, 0x98}, Setting{0x5AF, 0xA4}, Setting{0x5B0, 0x9C},
};

// Twelve display-mode records of fifteen bytes from 0300h: the mode's number and timing, then its geometry,
// each mode a little off the first.
void lay_out_st7_modes(Microcontroller& mcu) {
    constexpr std::array<Byte, 6> kFirstGeometry{0x80, 0xA0, 0x78, 0x90, 0x40, 0x50};
    constexpr int kModes = 12;
    for (int mode = 0; mode < kModes; ++mode) {
        Bytes record{low_byte(mode + 1), 0x03, low_byte(0xEF + mode), 0x3C, 0x00};
        for (int item = 0; item < 6; ++item) {
            record.push_back(low_byte(kFirstGeometry[item] + (mode * (item + 3)) % 9 - 4 * (mode > 0)));
        }
        record.resize(15, 0xFF);
        mcu.put_eeprom(0x300 + 15 * mode, record);
    }
}

void fit_st7(Microcontroller& mcu, const Layout& layout) {
    mcu.memory_reads.insert(0xEE);
    SFD model = sample_record(layout);
    mcu.put_eeprom(0x280, model.DDC_Data());
    lay_out_st7_modes(mcu);
    mcu.put_eeprom(0x500, Bytes(0x100, 0xFF));
    for (const Setting& setting : kSt7Settings) mcu.put_eeprom(setting.address, Bytes{setting.value});
    mcu.put_eeprom(0x5F0, model.identification());
}

}  // namespace

void fit_sample_monitor(IicMonitor& monitor, std::string_view program) {
    if (program == "iicalign-e") fit_st7(monitor.mcu, kLayout1067);
    if (program == "iicalign-f" || program == "iicalign-g") count_elapsed_time_at(monitor.mcu, 0x70);
    if (program == "iicalign-h") count_elapsed_time_at(monitor.mcu, 0x5B);
}

}  // namespace crt::bench
