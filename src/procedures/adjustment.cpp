/*
 * Carries adjustment values between the model record, the working table adjdat and the monitor. An
 * Adjustment loads the table from the record and waits for the monitor; its bar screen then sends
 * the selected item through a hook tied to the keys. Nothing returns to the record until one of
 * the keep methods is called.
 */
#include "procedures/adjustment.h"

namespace crt::iic {
namespace {

BarHooks hooks_for(IicStation& station, Sending sending) {
    // The item number is looked up at each call, so the hook follows the selection. It holds the
    // station by reference, so the station must outlive the screen.
    const auto send = [&station] {
        const ItemTable& items = station.items;
        send_value(station, items.adjno, items.adjdat.at(items.adjno));
    };
    if (sending == Sending::BeforeEveryKey) return {.before_key = send};
    if (sending == Sending::AfterValueKeys) return {.after_value_key = send};
    return {.after_any_key = send};
}

}  // namespace

void load_values(IicStation& station, const Places& places) {
    // An item outside the table makes at() throw, here and in the functions below.
    for (const Place& place : places) station.items.adjdat.at(place.item) = place.number.get();
}

void keep_values(IicStation& station, const Places& places) {
    for (const Place& place : places) place.number.set(station.items.adjdat.at(place.item));
}

void send_value(IicStation& station, int item, int value, milliseconds pause) {
    // Only the sending depends on the maximum; the pause is made either way.
    if (station.adjdatmax(item) != 0)
        station.link.set_vcp(Vcp{station.FDATA.ADJ_Data(SFD::kCodeRow, item)}, value);
    station.clock.delay(pause);
}

Adjustment::Adjustment(IicStation& station, const BarPanel& panel, Sending sending, Places places)
    : station_(station),
      bars_(panel.bars),
      places_(std::move(places)),
      screen_(station, panel, hooks_for(station, sending)) {
    // Uses the member, because the parameter has been moved from. Loading here means that preload
    // and the first key already work with the record's values.
    load_values(station, places_);
    station.link.wait_for_monitor();
}

void Adjustment::preload() {
    // Goes by the bars, not the places: a bar without a place sends whatever adjdat holds already.
    for (const Bar& bar : bars_) send_value(station_, bar.item, station_.items.adjdat.at(bar.item));
}

void Adjustment::keep_and_save() {
    // The record has to be updated before it is saved, or the file would get the old values.
    keep();
    station_.model.data_save_auto();
}

BarPanel panel_of(int barno, std::initializer_list<int> items, int title_column, std::string_view title) {
    // The frame is sized by the number of items, and its top row also carries the title.
    const Rect frame = frame_for(count_of(items));
    return {.title{{title_column, frame.top}, title}, .frame = frame, .barno = barno, .bars = bars_of(items)};
}

BarPanel fos_panel() {
    BarPanel panel = panel_of(0, {0, 1, 2, 3, 4, 5}, 43, "<< FOS  ADJUSTMENT >>");
    // Replaces the right edge that frame_for chose; the other panels keep theirs.
    panel.frame.right = 76;
    return panel;
}

BarPanel balance_panel(std::initializer_list<int> items) {
    return panel_of(1, items, 35, "<< GEOMETRIC BALANCE ADJUSTMENT >>");
}

BarPanel drive_panel(int barno, std::initializer_list<int> items) {
    return panel_of(barno, items, 43, "<< DRIVE ADJUSTMENT >>");
}

BarPanel bias_panel(int barno, std::initializer_list<int> items) {
    return panel_of(barno, items, 43, "<< BIAS ADJUSTMENT >>");
}

BarPanel luminance_panel(int barno, std::initializer_list<int> items) {
    return panel_of(barno, items, 43, "<< LUMINANCE ADJUSTMENT >>");
}

}  // namespace crt::iic
