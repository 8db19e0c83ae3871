#include "variants/iicalign-cd/adjustments.h"

#include "procedures/adjustment.h"
#include "procedures/geometry.h"
#include "procedures/prompts.h"

namespace crt::iicalign_cd {
namespace {

using namespace iic;

constexpr int kTilt = 21;
constexpr int kColorCurve = 24;  // its maximum is the number of colour temperatures

// True after Enter.
bool adjusted(IicStation& station, const BarPanel& panel, Sending sending) {
    Adjustment screen{station, panel, sending};
    return screen.confirmed();
}

std::optional<int> ask_color_temperature(IicStation& station, std::string_view prompt) {
    return ask_color(station, prompt, station.FDATA.ADJ_Data(SFD::kMaximumRow, kColorCurve));
}

void color_adj(IicStation& station, const BarPanel& panel, std::string_view prompt, milliseconds pause) {
    const std::optional<int> color = ask_color_temperature(station, prompt);
    if (color && adjusted(station, panel, Sending::AfterValueKeys))
        station.link.store(Vcp::StoreColor, *color, pause);
}

bool geometry_adjusted(IicStation& station) {
    if (!ask_mode(station)) return false;
    load_geometry(station);
    if (!adjusted(station, fos_panel(), Sending::BeforeEveryKey)) return false;
    store_geometry(station);
    return true;
}

}  // namespace

void fos_adj(IicStation& station) {
    geometry_adjusted(station);
}

void fos_adj_and_save(IicStation& station) {
    if (geometry_adjusted(station)) station.model.data_save_auto();
}

void balance_adj(IicStation& station, const BarPanel& panel) {
    if (adjusted(station, panel, Sending::BeforeEveryKey)) {
        station.link.store(Vcp::StoreSettings, 0, 150ms);
    }
}

BarPanel tilt_panel(std::initializer_list<int> items) {
    return panel_of(2, items, 43, "<< TILT & SOUND ADJUSTMENT >>");
}

void tilt_adj(IicStation& station, const BarPanel& panel) {
    tilt_adj_sending(station, panel, Sending::BeforeEveryKey);
}

void tilt_adj_sending(IicStation& station, const BarPanel& panel, Sending sending) {
    Adjustment screen{station, panel, sending};
    int& tilt = station.items.adjdat.at(kTilt);
    tilt = station.adjdatmax(kTilt) / 2;
    send_value(station, kTilt, tilt);
    if (screen.confirmed()) station.link.store(Vcp::StoreSettings, 0, 150ms);
}

void drive_adj(IicStation& station) {
    color_adj(station, drive_panel(3, {13, 14, 15, 16}), kDrivePrompt, 200ms);
}

void bias_adj(IicStation& station) {
    color_adj(station, bias_panel(4, {17, 18, 19, 20}), kBiasPrompt, 150ms);
}

void luminance_adj(IicStation& station, LuminanceStore store) {
    if (adjusted(station, luminance_panel(5, {10, 11, 12}), Sending::AfterValueKeys)) {
        station.link.store(store.command, store.value, 150ms);
    }
}

}  // namespace crt::iicalign_cd
