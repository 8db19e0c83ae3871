#include "variants/iicalign-e/adjustments.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "procedures/adjustment.h"
#include "procedures/geometry.h"
#include "procedures/prompts.h"

namespace crt::iicalign_e {
namespace {

using iic::Adjustment;
using iic::Sending;

constexpr int kDrive = 0;
constexpr int kBias = 1;
constexpr int kColorCurve = 23;  // its maximum is the number of colour settings
constexpr int kColorSettings = 2;

// A value in `Color_Data`. Those of a colour setting lie so many rows further on for each setting after the
// first.
struct ColorPlace {
    int item;
    int row;
    int column;
    int rows_per_setting = 0;
};

constexpr std::array kColorPlaces{
    ColorPlace{.item = 7, .row = 11, .column = kDrive},  // the five balance items fill rows 11 to 13 in turn
    ColorPlace{.item = 8, .row = 11, .column = kBias},
    ColorPlace{.item = 9, .row = 12, .column = kDrive},
    ColorPlace{.item = 10, .row = 12, .column = kBias},
    ColorPlace{.item = 11, .row = 13, .column = kDrive},
    ColorPlace{.item = 12, .row = 8, .column = kDrive},
    ColorPlace{.item = 13, .row = 8, .column = kBias},
    ColorPlace{.item = 14, .row = 9, .column = kDrive},
    ColorPlace{.item = 15, .row = 0, .column = kDrive, .rows_per_setting = 3},  // red
    ColorPlace{.item = 16, .row = 2, .column = kDrive, .rows_per_setting = 3},  // blue
    ColorPlace{.item = 17, .row = 6, .column = kDrive, .rows_per_setting = 1},  // SUB 1, SUB 2
    ColorPlace{.item = 18, .row = 0, .column = kBias, .rows_per_setting = 3},   // red
    ColorPlace{.item = 19, .row = 1, .column = kBias, .rows_per_setting = 3},   // green
    ColorPlace{.item = 20, .row = 6, .column = kBias, .rows_per_setting = 1},
};

// The command that makes the monitor keep what the screen has sent, and how often it goes.
struct Store {
    Vcp command = kStoreValues;
    int value = 0;
    int copies = 1;
};

iic::Places places_of(IicStation& station, const BarPanel& panel, int color = 1) {
    iic::Places places;
    for (const Bar& bar : panel.bars) places.push_back({bar.item, place_of(station.FDATA, bar.item, color)});
    return places;
}

// Runs the screen once the monitor has the model's values, if the model takes part. True after Enter, when
// the store command has gone.
bool adjusted(IicStation& station, Adjustment& screen, const Store& store) {
    if (NON_LINE_ADJ(station)) screen.preload();
    if (!screen.confirmed()) return false;
    for (int copy = 0; copy < store.copies; ++copy) station.link.store(store.command, store.value, 150ms);
    return true;
}

void adjust(IicStation& station, const BarPanel& panel, const iic::Places& places, const Store& store) {
    Adjustment screen{station, panel, Sending::AfterValueKeys, places};
    if (adjusted(station, screen, store) && NON_LINE_ADJ(station)) screen.keep_and_save();
}

// The colour setting to adjust; nothing, and the area cleared, for one that the model does not have.
std::optional<int> ask_color(IicStation& station, std::string_view prompt) {
    const int settings = std::min<int>(station.FDATA.ADJ_Data(SFD::kMaximumRow, kColorCurve), kColorSettings);
    return iic::ask_color(station, prompt, settings);
}

}  // namespace

bool NON_LINE_ADJ(IicStation& station) {
    return station.model.as_loaded.ADJ_Data(SFD::kCodeRow, kLineAdjustmentSwitch) != 0xFF;
}

Number place_of(SFD& record, int item, int color) {
    const auto place = std::ranges::find(kColorPlaces, item, &ColorPlace::item);
    if (place == kColorPlaces.end()) throw std::out_of_range{"The record keeps no value of this item."};
    return record.Color_Data(place->row + place->rows_per_setting * (color - 1), place->column);
}

void fos_adj(IicStation& station) {
    if (!iic::ask_mode(station)) return;
    Adjustment screen{station, iic::fos_panel(), Sending::AfterValueKeys};
    iic::load_geometry(station);
    if (!adjusted(station, screen, {.copies = 2}) || !NON_LINE_ADJ(station)) return;
    iic::keep_geometry(station);
    station.model.data_save_auto();
}

void balance_adj(IicStation& station) {
    const BarPanel panel = iic::balance_panel({7, 8, 9, 10, 11});
    adjust(station, panel, places_of(station, panel), {.copies = 2});
}

void drive_adj(IicStation& station) {
    const std::optional<int> color = ask_color(station, iic::kDrivePrompt);
    if (!color) return;
    const BarPanel panel = iic::drive_panel(3, {15, 16, 17});
    adjust(station, panel, places_of(station, panel, *color), {.command = kStoreColor, .value = *color});
}

void bias_adj(IicStation& station) {
    const std::optional<int> color = ask_color(station, iic::kBiasPrompt);
    if (!color) return;
    const BarPanel panel = iic::bias_panel(4, {18, 19, 20});
    adjust(station, panel, places_of(station, panel, *color),
           {.command = kStoreColor, .value = *color, .copies = 2});
}

void luminance_adj(IicStation& station) {
    const BarPanel panel = iic::luminance_panel(5, {12, 13, 14});
    adjust(station, panel, places_of(station, panel), {});
}

}  // namespace crt::iicalign_e
