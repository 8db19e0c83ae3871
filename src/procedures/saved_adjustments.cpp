#include "procedures/saved_adjustments.h"

#include "procedures/geometry.h"
#include "procedures/prompts.h"

namespace crt::iic {
namespace {

Adjustment open(IicStation& station, const BarPanel& panel, Sending sending) {
    return {station, panel, sending, saved_values(station, panel)};
}

}  // namespace

Places saved_values(IicStation& station, const BarPanel& panel) {
    Places places;
    for (const Bar& bar : panel.bars) places.push_back({bar.item, station.FDATA.SaveADJData(bar.item)});
    return places;
}

void fos_adj(IicStation& station) {
    if (!ask_mode(station)) return;
    Adjustment screen = open(station, fos_panel(), Sending::BeforeEveryKey);
    if (!screen.confirmed()) return;

    if (station.mode_no == 1) screen.keep();
    store_geometry(station);
    station.model.data_save_auto();
}

void settings_adj(IicStation& station, const BarPanel& panel) {
    Adjustment screen = open(station, panel, Sending::BeforeEveryKey);
    if (!screen.confirmed()) return;

    station.link.store(Vcp::StoreSettings, 0, 150ms);
    screen.keep_and_save();
}

void balance1_adj(IicStation& station) {
    settings_adj(station, balance_panel({6, 7, 8, 9, 10, 11}));
}

void balance2_adj(IicStation& station) {
    settings_adj(station, panel_of(2, {24, 25, 26}, 41, "<< CONTROL MCU PWM >>"));
}

void drive_adj(IicStation& station) {
    const int color = ask_color(station, kDrivePrompt);
    Adjustment screen = open(station, drive_panel(3, {15, 16, 17, 18}), Sending::AfterValueKeys);
    if (!screen.confirmed()) return;

    station.link.set_vcp(Vcp::StoreColor, color);
    screen.keep_and_save();
    station.clock.delay(200ms);
}

void bias_adj(IicStation& station, const BarPanel& panel) {
    const int color = ask_color(station, kBiasPrompt);
    Adjustment screen = open(station, panel, Sending::AfterValueKeys);
    if (!screen.confirmed()) return;

    station.link.store(Vcp::StoreColor, color, 250ms);
    station.link.store(Vcp::StoreSettings, 0, 150ms);
    screen.keep_and_save();
}

void luminance_adj(IicStation& station) {
    Adjustment screen = open(station, luminance_panel(5, {12, 13, 14}), Sending::AfterValueKeys);
    if (!screen.confirmed()) return;

    station.link.store(Vcp::StoreSettings, 0, 250ms);
    screen.keep_and_save();
}

}  // namespace crt::iic
