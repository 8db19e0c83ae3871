#include "variants/iicalign-ik/adjustments.h"

#include "procedures/adjustment.h"
#include "procedures/geometry.h"
#include "procedures/prompts.h"
#include "variants/iicalign-ik/memory_link.h"

namespace crt::iicalign_ik {
namespace {

constexpr int kColorItem = 7;  // red, then green, blue and the sub-contrast
constexpr int kThirdColorRow = 6;

// The value keys send, and so does the opening of a screen, item by item.
BarHooks sending_value_keys(IicStation& station, const Chassis& chassis) {
    return {.after_value_key = [&station, &chassis] {
        station.clock.delay(10ms);
        mntdataout(station, chassis, station.items.adjno);
    }};
}

void send_all(IicStation& station, const Chassis& chassis, const iic::Places& places) {
    for (const iic::Place& place : places) {
        mntdataout(station, chassis, place.item);
        station.clock.delay(50ms);
    }
}

// A screen over the items' places in the record, which it loads and sends first. True when it was left with
// Enter, the values kept there and in the places that copy them, and the model file saved.
bool adjusted(IicStation& station, const Chassis& chassis, const BarPanel& panel, const iic::Places& places,
              BarHooks hooks, const iic::Places& copies = {}) {
    iic::load_values(station, places);
    send_all(station, chassis, places);
    BarScreen screen{station, panel, std::move(hooks)};
    if (screen.run() != Key::Enter) return false;
    iic::keep_values(station, places);
    iic::keep_values(station, copies);
    station.model.data_save_auto();
    return true;
}

BarPanel single_bar_panel(int item, std::string_view title) {
    return {.title{{44, 12}, title}, .frame{32, 12, 77, 20}, .bars{{.item = item}}, .cleared{31, 11, 77, 20}};
}

// Red, green and blue of set n.
iic::Places color_drives(SFD& record, int n) {
    iic::Places places;
    for (int channel = 0; channel < 3; ++channel) {
        places.push_back({kColorItem + channel, color_row(record, 3 * (n - 1) + channel).data});
    }
    return places;
}

// The drives of set n, then its sub-contrast.
iic::Places color_set(SFD& record, int n) {
    iic::Places places = color_drives(record, n);
    places.push_back({kColorItem + 3, color_row(record, 8 + n).data});
    return places;
}

}  // namespace

void fos_adj(IicStation& station, const Chassis& chassis) {
    if (!iic::ask_mode(station)) return;
    const int mode = station.mode_no;
    const iic::Places geometry = iic::geometry_row(station.FDATA, mode - 1);
    if (!adjusted(station, chassis, iic::fos_panel(), geometry, sending_value_keys(station, chassis))) return;
    modesave(station, chassis, mode);
    station.clock.delay(300ms);
}

void modesave(IicStation& station, const Chassis& chassis, int modeno) {
    constexpr int kSecondCopies = 15;  // the rows of Re_Data
    const Mode_Save mode = station.FDATA.MData(modeno - 1);
    SaveFreq(station, chassis, mode);
    station.clock.delay(chassis.pauses.mode_step);
    SaveMode(station, chassis, mode.address().plus(4));
    station.clock.delay(chassis.pauses.mode_step);
    if ((mode.*chassis.second_copy_if)() != 0 && modeno <= kSecondCopies) {
        SaveMode(station, chassis,
                 {station.FDATA.Re_Data(modeno - 1, 0), station.FDATA.Re_Data(modeno - 1, 1)});
        station.clock.delay(chassis.pauses.mode_step);
    }
}

void tilt_adj(IicStation& station, const Chassis& chassis) {
    constexpr int kTiltItem = 6;
    const Location tilt = system_row(station.FDATA, chassis.tilt_row);
    if (!adjusted(station, chassis, single_bar_panel(kTiltItem, "<< TILT ADJUST >>"),
                  {{kTiltItem, tilt.data}}, sending_value_keys(station, chassis))) {
        return;
    }
    byte_write(station, tilt.address, station.items.adjdat[kTiltItem]);
}

void abl_adj(IicStation& station, const Chassis& chassis) {
    const int item = chassis.abl_item;
    const Location abl = color_row(station.FDATA, chassis.abl_row);
    const BarPanel panel = single_bar_panel(item, "<< ABL ADJUST >>");
    BarHooks hooks = sending_value_keys(station, chassis);
    hooks.after_any_key = [&station, &panel] { badisp(station, panel.bars.front(), kWhiteOnBlue); };
    if (!adjusted(station, chassis, panel, {{item, abl.data}}, std::move(hooks))) return;

    station.clock.delay(50ms);
    station.legacy.start_com();
    station.clock.delay(50ms);
    byte_write(station, abl.address, station.items.adjdat.at(item));
    station.clock.delay(50ms);
    station.legacy.exit_com();
    station.clock.delay(50ms);
}

void color_adj(IicStation& station, const Chassis& chassis) {
    constexpr int kColorSets = 2;
    const std::optional<int> n = iic::ask_color(station, iic::kBiasPrompt, kColorSets);
    if (!n) return;
    const BarPanel panel = iic::panel_of(1, {7, 8, 9, 10}, 43, "<< COLOR ADJUSTMENT >>");
    const iic::Places third_drives = *n == 1 ? color_drives(station.FDATA, 3) : iic::Places{};
    if (!adjusted(station, chassis, panel, color_set(station.FDATA, *n), sending_value_keys(station, chassis),
                  third_drives)) {
        return;
    }
    station.clock.delay(50ms);
    if (chassis.color_store_after_start) {
        station.legacy.start_com();
        station.clock.delay(50ms);
    }
    colorsave(station, chassis, *n);
    station.clock.delay(chassis.pauses.color_store);
}

void colorsave(IicStation& station, const Chassis& chassis, int n) {
    SFD& record = station.FDATA;
    if (n == 1) color_write(station, chassis, color_row(record, kThirdColorRow).address);
    color_write(station, chassis, color_row(record, 3 * (n - 1)).address);
    byte_write(station, color_row(record, 8 + n).address, station.items.adjdat[kColorItem + 3]);
}

}  // namespace crt::iicalign_ik
