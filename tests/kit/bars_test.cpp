/*
 * Draws gauges on a blank Console and compares what the screen then shows with a short picture of
 * the expected bar. The cells30 bars scale a value to thirty cells, while the cells32 bars give a
 * cell a whole number of values, so their length varies. runs() spells out the expectation and
 * cells_of() turns the screen into the same letters, so a mismatch prints as readable text.
 */
#include "kit/bars.h"

#include "kit/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace crt {
namespace {

constexpr int kRow = 8;
constexpr int kFirstCell = 42;

// The cells from the first one on, as letters: L lit, H half-lit, E empty, '.' untouched.
std::string cells_of(const Console& console, int count = 38) {
    std::string cells;
    // With the default count this reads columns 42 to 79, the rest of an 80-column row, so a bar
    // that runs too long is noticed as well.
    for (int x = kFirstCell; x < kFirstCell + count; ++x) {
        switch (console.cell({x, kRow}).glyph) {
            case kLightShade: cells += 'L'; break;
            case kMediumShade: cells += 'H'; break;
            case kDarkShade: cells += 'E'; break;
            default: cells += '.';
        }
    }
    return cells;
}

// "L15 H1 E14": fifteen lit cells, one half-lit, fourteen empty.
std::string runs(std::string_view pattern) {
    std::string cells;
    while (!pattern.empty()) {
        // The last run has no blank behind it: find() then gives npos, which min() brings down to
        // the length, and the second min() keeps remove_prefix() within the text.
        const std::size_t end = std::min(pattern.find(' '), pattern.size());
        cells.append(std::stoi(std::string{pattern.substr(1, end - 1)}), pattern[0]);
        pattern.remove_prefix(std::min(end + 1, pattern.size()));
    }
    return cells;
}

TEST(ThirtyCells, StandForAThirtiethOfTheMaximumEach) {
    struct Case {
        int value;
        int maximum;
        std::string cells;
    };
    // In eighths of a cell 51 of 100 is 122, fifteen cells and a rest of 2 that shows as half-lit.
    // 120 of 100 is 288; less 256 that leaves 32, hence four cells.
    for (const Case& bar : {
             Case{50, 100, runs("L15 E15 .8")}, Case{51, 100, runs("L15 H1 E14 .8")},
             Case{1, 100, runs("H1 E29 .8")}, Case{100, 100, runs("L30 .8")}, Case{0, 100, runs("E30 .8")},
             Case{7, 0, runs("E30 .8")},  // a maximum of 0 is an empty bar
             Case{255, 240, runs("L31 H1 .6")}, Case{120, 100, runs("L4 E26 .8")},  // the eighths wrap at 256
         }) {
        Console console;
        cells30::badisp(console,
                        {.title = " H-POSI ", .value = bar.value, .maximum = bar.maximum, .row = kRow},
                        kWhiteOnBlue);
        EXPECT_EQ(cells_of(console), bar.cells) << bar.value << " of " << bar.maximum;
        EXPECT_EQ(console.cell({52, kRow - 1}).glyph, ' ');
        EXPECT_EQ(console.cell({53, kRow - 1}).glyph, 'H');
        EXPECT_EQ(console.cell({53, kRow - 1}).attribute, kBlackOnCyan);
    }
}

TEST(ThirtyTwoCells, GiveEachCellAWholeNumberOfValues) {
    struct Case {
        int value;
        int maximum;
        std::string cells;
    };
    // A maximum of 127 makes 128 values, four to a cell: 5 is one cell and a rest of 1, half-lit,
    // while the rest of 2 in 6 lights the second cell. A maximum of 69 would take 35 cells at two
    // values each, one past column 75, so three go to a cell and 24 are drawn.
    for (const Case& bar : {
             Case{0, 127, runs("E32 .6")}, Case{127, 127, runs("L32 .6")}, Case{5, 127, runs("L1 H1 E30 .6")},
             Case{6, 127, runs("L2 E30 .6")},
             Case{50, 100, runs("L17 E17 .4")},  // 34 cells, the remainder 2 of 3 lights the cell
             Case{0, 0, runs("E32 .6")},         // mended: cells of at least 1
             Case{3, 10, runs("L4 E7 .27")}, Case{0, 69, runs("E24 .14")},  // widened to end by column 75
         }) {
        Console console;
        cells32::badisp(console, {.title = "T", .value = bar.value, .maximum = bar.maximum, .row = kRow},
                        kWhiteOnBlue);
        EXPECT_EQ(cells_of(console), bar.cells) << bar.value << " of " << bar.maximum;
    }
}

TEST(ThirtyTwoCells, NoBarEndsBeyondColumn75) {
    for (int maximum = 0; maximum <= 255; ++maximum) {
        Console console;
        cells32::badisp(console, {.title = "T", .value = maximum, .maximum = maximum, .row = kRow},
                        kWhiteOnBlue);
        EXPECT_EQ(console.cell({76, kRow}).glyph, ' ') << maximum;
    }
}

TEST(ThirtyTwoCells, AStepDownEmptiesTheCellItLeft) {
    Console console;
    const Gauge eight{.title = "T", .value = 8, .maximum = 127, .row = kRow};
    cells32::badisp(console, eight, kWhiteOnBlue);
    // At four values a cell 8 is the first value of the third cell and 7 the last of the second,
    // so this step crosses a boundary.
    Gauge seven = eight;
    seven.value = 7;
    cells32::bamove(console, seven, kWhiteOnBlue);
    EXPECT_EQ(cells_of(console, 4), "LLEE");
    EXPECT_EQ(console.cell({kValueColumn + 2, kRow}).attribute, blinking(kWhiteOnBlue));
    EXPECT_EQ(console.cell({52, kRow - 1}).attribute, blinking(kWhiteOnBlue));
}

TEST(ThirtyTwoCells, TheLastCellIsNeverPassed) {
    Console console;
    // 256 values make eight to a cell, so 253 lies in the last one, at column 73, and column 74
    // must stay blank.
    cells32::bamove(console, {.title = "T", .value = 253, .maximum = 255, .row = kRow}, kWhiteOnBlue);
    EXPECT_EQ(console.cell({kFirstCell + 32, kRow}).glyph, ' ');
}

TEST(Barcolor, OfEachChannel) {
    EXPECT_EQ(barcolor(0), Color::Red);
    EXPECT_EQ(barcolor(1), Color::Green);
    EXPECT_EQ(barcolor(2), Color::Blue);
    EXPECT_EQ(barcolor(3), Color::Black);
}

}  // namespace
}  // namespace crt
