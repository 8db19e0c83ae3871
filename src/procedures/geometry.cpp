#include "procedures/geometry.h"

#include <algorithm>

#include "kit/dialog.h"
#include "procedures/prompts.h"
#include "procedures/service.h"

namespace crt::iic {
namespace {

// What a mode's row of `Cal_Mnt` is counted from.
int base_of(SFD& record, int mode, int item) {
    return mode == 1 ? 0 : record.Cal_Mnt(0, item).get();
}

int geometry_of(SFD& record, int mode, int item) {
    return low_word(base_of(record, mode, item) + record.Cal_Mnt(mode - 1, item).get());
}

// A mode as the microcontroller keeps it: kHz in 32nds over two bytes, whole Hz, the polarities, the
// geometry.
Bytes mode_record(SFD& record, int mode) {
    const Mode_Save entry = record.MData(mode - 1);
    const long long hf = truncated(entry.Frequency(Mode_Save::kHorizontal) * 32.0);
    const double hertz = entry.Frequency(Mode_Save::kVertical);
    const long long whole = truncated(hertz);
    const long long vf = hertz - static_cast<double>(whole) > 0.49 ? whole + 1 : whole;

    Bytes bytes{low_byte(hf >> 5 & 0x7F), low_byte(hf & 0x1F), low_byte(vf), low_byte(entry.Polarity() & 3)};
    for (int item = 0; item < kGeometryItems; ++item)
        bytes.push_back(low_byte(geometry_of(record, mode, item)));
    return bytes;
}

void sweep(IicStation& station, int item) {
    constexpr int kRestingValue = 127;
    const int maximum = station.adjdatmax(item);
    const int step = std::max(maximum / 31, 1);
    const auto set = [&](int value) {
        send_value(station, item, station.items.adjdat.at(item) = value, 10ms);
    };
    for (int value = 0; value < maximum; value += step) set(value);
    for (int value = maximum; value > 0; value -= step) set(value);
    send_value(station, item, kRestingValue, 10ms);
}

}  // namespace

Places geometry_row(SFD& record, int row) {
    Places places;
    for (int item = 0; item < kGeometryItems; ++item) places.push_back({item, record.Cal_Mnt(row, item)});
    return places;
}

void load_geometry(IicStation& station) {
    for (int item = 0; item < kGeometryItems; ++item) {
        station.items.adjdat.at(item) = geometry_of(station.FDATA, station.mode_no, item);
    }
}

void keep_geometry(IicStation& station) {
    for (const auto& [item, number] : geometry_row(station.FDATA, station.mode_no - 1)) {
        number.set(station.items.adjdat.at(item) - base_of(station.FDATA, station.mode_no, item));
    }
}

void store_geometry(IicStation& station) {
    if (station.mode_no == 1) keep_geometry(station);
    station.link.store(Vcp::StoreGeometry, 0, 150ms);
}

void fos_def(IicStation& station, std::string_view prompt) {
    constexpr int kLastPresetMode = 14;
    if (!ask_mode(station, prompt)) return;
    const ClearOnExit area{station.console, kAdjustmentArea};
    for (; station.mode_no <= kLastPresetMode; ++station.mode_no) {
        const Address address = station.FDATA.MData(station.mode_no - 1).address();
        if (!write_checked(station, address, mode_record(station.FDATA, station.mode_no))) return;
        station.clock.delay(200ms);
        notify(station, " Data transmission OK! ");
    }
}

void auto_demo(IicStation& station) {
    constexpr std::array kSwept{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    station.items.adjno = 0;
    const Dialog dialog{station,
                        {
                            .frame = kCommandFrame.clearing({9, 5, 77, 20}),
                            .title{{33, 11}, "<< AUTO DEMO >>"},
                            .question{{22, 14}, " Do you want to Start auto demo ? "},
                            .hints{{{20, 17}, "'Y' Key : You can start to demo!!"}},
                        }};
    if (mkeycheck(station.keyboard) != Key::Yes) return;

    show_progress(station, "FOS TESTING NOW !!");
    station.link.wait_for_monitor();
    while (!station.keyboard.key_waiting()) {
        for (const int item : kSwept) sweep(station, item);
    }
}

}  // namespace crt::iic
