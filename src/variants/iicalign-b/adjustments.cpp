#include "variants/iicalign-b/adjustments.h"

#include <algorithm>

#include "procedures/adjustment.h"
#include "procedures/geometry.h"
#include "procedures/prompts.h"
#include "variants/iicalign-b/extensions.h"

namespace crt::iicalign_b {
namespace {

using namespace iic;

constexpr std::string_view kModePrompt = "Input Mode NO. for Adjust : ";
constexpr std::string_view kDrivePrompt = "Color NO. for Adjust (1 or 2..) : ";
constexpr std::string_view kBiasPrompt = "Color NO. for Adjust (1 or 2) : ";

// The record's colour table has room for three colour temperatures before its other values.
constexpr int kColorTemperatures = 3;
constexpr int kColorCountItem = 35;

// `system_data` entry k holds item 6 + k.
constexpr int kFirstSystemItem = 6;

// Where the record keeps the value of a geometry, balance, tilt or miscellaneous item: the geometry of
// mode 1, or `system_data`.
Places places_of(IicStation& station, std::initializer_list<int> items) {
    SFD& record = station.FDATA;
    Places places;
    for (const int item : items) {
        places.push_back({item, item < kGeometryItems ? record.Cal_Mnt(0, item)
                                                      : record.system_data(item - kFirstSystemItem)});
    }
    return places;
}

// Only the selected row's value, title and cell show that it is selected; the misc 2 screen repaints its
// first row whole.
BarPanel geometry_panel(int barno, std::initializer_list<int> items, int title_column, std::string_view title,
                        int rows_repainted = 0) {
    BarPanel panel = panel_of(barno, items, title_column, title);
    panel.cleared = panel.frame;
    panel.rows_repainted = rows_repainted;
    return panel;
}

void system_adj(IicStation& station, const BarPanel& panel, Places places) {
    Adjustment screen{station, panel, Sending::BeforeEveryKey, std::move(places)};
    if (!screen.confirmed()) return;

    screen.keep_and_save();
    station.link.store(Vcp::StoreSettings, 0, 150ms);
}

constexpr int kSizemaxGroup = 7;

// A size maximum that the monitor keeps in its EEPROM too.
struct SizeMaximum {
    int item;
    Address in_eeprom;
};
constexpr SizeMaximum kHsizeMaximum{.item = 14, .in_eeprom = eeprom(2, 0x88)};
constexpr SizeMaximum kVsizeMaximum{.item = 15, .in_eeprom = eeprom(2, 0xC1)};

void keep_size_maxima(IicStation& station, Adjustment& screen, std::initializer_list<SizeMaximum> maxima) {
    screen.keep_and_save();
    station.link.wait_for_monitor();
    for (const SizeMaximum& maximum : maxima) {
        write_EEP(station, maximum.in_eeprom, station.items.adjdat.at(maximum.item));
        station.clock.delay(150ms);
    }
}

// The colour table, byte by byte in memory order.
Number color_byte(IicStation& station, int position) {
    return station.FDATA.Color_Data(position / 2, position % 2);
}

// The three channels of colour temperature `color`, drive or bias, and one value more.
Places color_places(IicStation& station, int color, int first_item, int column, int last_position) {
    Places places;
    for (int channel = 0; channel < 3; ++channel) {
        places.push_back(
            {first_item + channel, color_byte(station, 2 * (3 * (color - 1) + channel) + column)});
    }
    places.push_back({first_item + 3, color_byte(station, last_position)});
    return places;
}

std::optional<int> ask_color_temperature(IicStation& station, std::string_view prompt) {
    cursor_on(station.console);
    const int accepted =
        std::min<int>(station.FDATA.ADJ_Data(SFD::kMaximumRow, kColorCountItem), kColorTemperatures);
    return ask_color(station, prompt, accepted);
}

void color_adj(IicStation& station, const BarPanel& panel, Places places, Vcp store, int value,
               milliseconds pause) {
    Adjustment screen{station, panel, Sending::AfterValueKeys, std::move(places)};
    if (!screen.confirmed()) return;

    screen.keep();
    station.link.store(store, value, pause);
}

}  // namespace

void fos_adj(IicStation& station) {
    cursor_on(station.console);
    if (!ask_mode(station, kModePrompt)) return;
    load_geometry(station);
    Adjustment screen{station, geometry_panel(0, {0, 1, 2, 3, 4, 5}, 43, "<< FOS  ADJUSTMENT >>"),
                      Sending::BeforeEveryKey};
    screen.preload();
    if (screen.confirmed()) store_geometry(station);
}

void balance_adj(IicStation& station) {
    // Item 8 has no bar: its value goes back as it came.
    system_adj(station, geometry_panel(1, {6, 7, 9, 10, 11, 12}, 35, "<< GEOMETRIC BALANCE ADJUSTMENT >>"),
               places_of(station, {6, 7, 8, 9, 10, 11, 12}));
}

void tilt_adj(IicStation& station) {
    system_adj(station, geometry_panel(2, {13, 14, 15, 16, 17}, 43, "<< TILT & MISC ADJUSTMENT >>"),
               places_of(station, {13, 14, 15, 16, 17}));
}

void misc2_adj(IicStation& station) {
    system_adj(station, geometry_panel(3, {18, 19, 20, 21, 22}, 43, "<< MISCELLANEOUS ADJUSTMENT >>", 1),
               places_of(station, {18, 19, 20, 21, 22}));
}

void sizemax_adj(IicStation& station) {
    Adjustment screen{station,
                      geometry_panel(kSizemaxGroup, {0, 14, 2, 15}, 41, "<< H/V-SIZE MAX ADJUSTMENT >>"),
                      Sending::BeforeEveryKey, places_of(station, {0, 14, 2, 15})};
    screen.preload();
    if (screen.confirmed()) keep_size_maxima(station, screen, {kHsizeMaximum, kVsizeMaximum});
}

// Shares its group with the size-maximum screen, and opens on one of its own two rows.
void vsmax_adj(IicStation& station) {
    Adjustment screen{station, geometry_panel(kSizemaxGroup, {2, 15}, 43, "<< V-SIZE MAX ADJUSTMENT >>"),
                      Sending::BeforeEveryKey, places_of(station, {2, 15})};
    if (screen.confirmed()) keep_size_maxima(station, screen, {kVsizeMaximum});
}

void drive_adj(IicStation& station) {
    const std::optional<int> color = ask_color_temperature(station, kDrivePrompt);
    if (!color) return;
    color_adj(station, drive_panel(4, {23, 24, 25, 26}), color_places(station, *color, 23, 0, 18),
              Vcp::StoreColor, *color, 200ms);
}

void bias_adj(IicStation& station) {
    const std::optional<int> color = ask_color_temperature(station, kBiasPrompt);
    if (!color) return;
    color_adj(station, bias_panel(5, {27, 28, 29, 30}), color_places(station, *color, 27, 1, 21),
              Vcp::StoreColor, *color, 150ms);
}

void luminance_adj(IicStation& station) {
    Places places;
    for (int item = 31; item <= 34; ++item) places.push_back({item, color_byte(station, 22 + item - 31)});
    color_adj(station, luminance_panel(6, {31, 32, 33, 34}), std::move(places), Vcp::StoreSettings, 0, 150ms);
}

}  // namespace crt::iicalign_b
