/*
 * Runs the bar screens and, after Enter, the store action that belongs to each. Most screens go
 * through adjust(), which takes that action as a function; telling() makes one that sends a store
 * command. The colour screens first ask for a colour temperature and pass its number on with the
 * command. Geometry loads its values before the panel opens and stores them after Enter, while
 * tilt sets its own starting value.
 */
#include "variants/iicalign-cd/adjustments.h"

#include <functional>

#include "procedures/adjustment.h"
#include "procedures/geometry.h"
#include "procedures/prompts.h"

namespace crt::iicalign_cd {
namespace {

using namespace iic;

constexpr int kTilt = 21;
constexpr int kColorCurve = 24;  // its maximum is the number of colour temperatures

// Enter tells the monitor to store while the panel is still up.
void adjust(IicStation& station, const BarPanel& panel, Sending sending,
            const std::function<void()>& on_enter) {
    Adjustment screen{station, panel, sending};
    if (screen.confirmed()) on_enter();
}

std::function<void()> telling(IicStation& station, Vcp command, int value, milliseconds pause) {
    // Command, value and pause are copied because the function runs after telling() has returned;
    // the station is held by reference and must outlive it.
    return [=, &station] { station.link.store(command, value, pause); };
}

std::optional<int> ask_color_temperature(IicStation& station, std::string_view prompt) {
    return ask_color(station, prompt, station.FDATA.ADJ_Data(SFD::kMaximumRow, kColorCurve));
}

void color_adj(IicStation& station, const BarPanel& panel, std::string_view prompt, milliseconds pause) {
    // Without a valid colour no panel opens and nothing is stored.
    if (const std::optional<int> color = ask_color_temperature(station, prompt)) {
        adjust(station, panel, Sending::AfterValueKeys, telling(station, Vcp::StoreColor, *color, pause));
    }
}

void geometry_adj(IicStation& station, const std::function<void()>& after_store) {
    if (!ask_mode(station)) return;
    load_geometry(station);
    // Capturing by reference is enough here, as adjust() calls this before geometry_adj returns.
    adjust(station, fos_panel(), Sending::BeforeEveryKey, [&] {
        store_geometry(station);
        // Comes after store_geometry, so that a save of the model file finds the new geometry.
        after_store();
    });
}

}  // namespace

void fos_adj(IicStation& station) {
    // Does nothing, but has to be a real function: calling an empty std::function throws.
    geometry_adj(station, [] {});
}

void fos_adj_and_save(IicStation& station) {
    geometry_adj(station, [&] { station.model.data_save_auto(); });
}

void balance_adj(IicStation& station, const BarPanel& panel) {
    adjust(station, panel, Sending::BeforeEveryKey, telling(station, Vcp::StoreSettings, 0, 150ms));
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
    // Writes through the reference into the working table, so the table and the value sent agree.
    // The division drops the remainder: a maximum of 255 gives 127.
    tilt = station.adjdatmax(kTilt) / 2;
    // Sent at once, so the monitor shows the starting value before any key is pressed.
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
    adjust(station, luminance_panel(5, {10, 11, 12}), Sending::AfterValueKeys,
           telling(station, store.command, store.value, 150ms));
}

}  // namespace crt::iicalign_cd
