/*
 * Draws the working values as rows of shaded cells with a number beside each, then waits for a key
 * and clears the area. all1 and all2 only supply the layout, and show does the drawing for both.
 * The values are read once, so the picture does not follow later changes.
 */
#include "variants/comalign-bh/displays.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/drawing.h"
#include "platform/text.h"

namespace crt::comalign_bh {
namespace {

constexpr Attribute kBar = kBlueOnGrey;
constexpr int kBarCells = 31;

// One item on its row: the label, and the factor that scales its value for showing.
struct Line {
    // The label's row also places the bar and the number.
    Label label;
    int item;
    // Affects only the printed number, not the length of the bar.
    int scale = 2;
};

struct Display {
    Rect frame;
    Label title;
    int bar_column;
    int value_column;
    std::vector<Line> lines;
    Rect cleared;
};

void show(SerialStation& station, const Display& display) {
    Console& console = station.console;
    box(console, {Color::Blue, Color::Cyan}, display.frame);
    print(console, display.title, blinking(kWhiteOnBlue));
    for (const Line& line : display.lines) {
        print(console, line.label, kWhiteOnMagenta);
        const int value = station.items.adjdat.at(line.item);
        // The number of steps per cell: a maximum of 127 gives 4 and 63 gives 2. A maximum of 26
        // gives 27 / 32 = 0, which is raised to 1 to avoid dividing by zero.
        const int fact = std::max((station.adjdatmax(line.item) + 1) / 32, 1);
        // 64 at 4 steps a cell makes 16 dark cells. The limits keep both string lengths from going
        // negative, whatever the value.
        const int dark = std::min(std::abs(value / fact), kBarCells);
        const std::string cells = std::string(dark, kDarkShade) + std::string(kBarCells - dark, kLightShade);
        const int row = line.label.at.y;
        console.print({display.bar_column, row}, kBar, cells);
        console.print({display.value_column, row}, kBar, formatted("%3d", value * line.scale));
    }
    station.keyboard.wait_until_key_waiting();
    console.clear(display.cleared, kBlackOnGrey);
}

}  // namespace

void all1(SerialStation& station) {
    // Items 4 and 5 run to 63 in framed_items, so the factor 4 shows their middle, 32, as 128,
    // just as 2 does for 64 on the other rows.
    show(station, {
                      .frame{26, 6, 74, 19},
                      .title{{38, 6}, " << FOS DATA DISPLAY >> "},
                      .bar_column = 37,
                      .value_column = 70,
                      .lines{
                          {{{28, 8}, " H-SIZE:"}, 0},
                          {{{28, 10}, " H-POSI:"}, 1},
                          {{{28, 12}, " V-SIZE:"}, 2},
                          {{{28, 14}, " V-POSI:"}, 3},
                          {{{28, 16}, " SPCC  :"}, 4, 4},
                          {{{28, 18}, " TRAP  :"}, 5, 4},
                      },
                      .cleared{26, 5, 77, 19},
                  });
}

// Its labels name colour items; its rows show items 6 to 16, as they are in each chassis's table.
void all2(SerialStation& station) {
    // adjdatmax looks each item up with a checked index, so the chassis must have at least 17
    // items. No row gives a factor, so each number is shown doubled.
    show(station, {
                      .frame{30, 5, 77, 20},
                      .title{{40, 5}, " << COLOR DATA DISPLAY >> "},
                      .bar_column = 41,
                      .value_column = 74,
                      .lines{
                          {{{32, 7}, " R-DRV :"}, 6},
                          {{{32, 8}, " G-DRV :"}, 7},
                          {{{32, 9}, " B-DRV :"}, 8},
                          {{{32, 10}, " R-BIAS:"}, 9},
                          {{{32, 11}, " G-BIAS:"}, 10},
                          {{{32, 12}, " B-BIAS:"}, 11},
                          {{{32, 14}, " S-BRT :"}, 12},
                          {{{32, 15}, " E-BRT :"}, 13},
                          {{{32, 16}, " E-CONT:"}, 14},
                          {{{32, 18}, " ABL   :"}, 15},
                          {{{32, 19}, "C_SLOPE:"}, 16},
                      },
                      .cleared{30, 5, 77, 20},
                  });
}

}  // namespace crt::comalign_bh
