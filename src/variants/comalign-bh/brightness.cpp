/*
 * Runs the two screens that hold an external control at 127 while the items under it are adjusted.
 * cont_sl leaves the holding to adjust, while sub_brt does it with its own hooks, since its third
 * row releases the held item. There temp carries the operator's value whenever the table shows
 * 127.
 */
#include "variants/comalign-bh/brightness.h"

namespace crt::comalign_bh {
namespace {

constexpr int kSubBright1 = 28;
constexpr int kSubBright2 = 29;
constexpr int kExtBright = 30;
constexpr int kExtContrast = 31;
constexpr int kReleasedRow = 2;  // the row of EXT-BRIGHT itself

}  // namespace

void sub_brt(SerialStation& station) {
    ItemTable& items = station.items;
    const BarPanel panel{
        .title{{39, 10}, "<< SUB BRIGHT & CONTRAST ADJUST >>"},
        .frame{32, 10, 77, 20},
        .barno = 7,
        .bars{{kSubBright1, 14}, {kSubBright2, 16}, {kExtBright, 18}},
        .cleared{31, 9, 77, 20},
    };
    const auto selected_row = [&] { return items.adjport.at(*panel.barno); };
    int temp = items.adjdat.at(kExtBright);  // the operator's own EXT-BRIGHT

    BarHooks hooks = sending_value_keys(station);
    hooks.before_bars = [&] {
        if (selected_row() == kReleasedRow) return;
        temp = items.adjdat.at(kExtBright);
        send_value(station, kExtBright, SerialStation::kHeldValue);
    };
    hooks.row_changed = [&] {
        // With 64 in temp, entering the third row sends 64 and leaving it sends 127 again.
        send_value(station, kExtBright, selected_row() == kReleasedRow ? temp : SerialStation::kHeldValue);
    };
    hooks.before_key = [&] {
        // Follows the adjustment on the third row, so that the value is not lost when the next key
        // leaves it.
        if (selected_row() == kReleasedRow) temp = items.adjdat.at(kExtBright);
    };

    {
        // The block ends the screen before the table gets the operator's value back.
        BarScreen screen{station, panel, hooks};
        if (screen.run() == Key::Enter) data_save_n(station);
    }
    items.adjdat.at(kExtBright) = temp;  // the monitor keeps 127 if it was held
    items.adjno = kExtBright;
}

void cont_sl(SerialStation& station) {
    adjust(station, {
                        .panel = pair_panel(6, thin({26}), thin({27}), "   << CONTRAST SLOPE ADJUST >>"),
                        .held = {kExtContrast},
                    });
}

}  // namespace crt::comalign_bh
