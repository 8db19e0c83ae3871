// Every menu item of every program, chosen as a technician would, and left again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "bench/bench.h"
#include "kit/drawing.h"
#include "kit/work_file.h"
#include "support/program_parameters.h"

namespace crt::bench {
namespace {

using enum KeyWord;

// Whether a bar, or anything drawn in shades, reaches beyond the boxes of the work area.
bool shades_beyond_the_boxes(const Bench& bench) {
    for (int y = 5; y <= 20; ++y) {
        for (int x = 76; x <= 77; ++x) {
            const char glyph = bench.cell({x, y}).glyph;
            if (glyph == kLightShade || glyph == kMediumShade || glyph == kDarkShade) return true;
        }
    }
    return false;
}

// Keys that leave whatever a procedure shows: a screen, a dialog, a question, a table, a dump. Each other
// key comes after an Esc, which also ends the cell editor that an Enter may have opened.
constexpr std::array kWayOut{Esc, printing_key('y'), Esc, printing_key('n'), Esc, Enter, Esc, F10};

// Presses the keys in turn until `back` holds. False when it never does.
template <class Back>
bool leave(Bench& bench, Back back) {
    for (int attempt = 0; attempt < 60; ++attempt) {
        if (bench.ended()) return false;
        if (back()) return true;
        bench.press(kWayOut[attempt % kWayOut.size()]);
    }
    return back();
}

class EveryMenuItem : public ::testing::TestWithParam<Program> {};

TEST_P(EveryMenuItem, RunsAndComesBackToTheMenus) {
    Bench bench{GetParam().name};
    if (GetParam().layout != nullptr) {
        bench.with_sample_model();
    } else {
        bench.disk.put(kWorkFile, "BENCH.DAT");
    }
    bench.start();

    std::vector<int> bar;
    for (std::optional<int> column = bench.bar_highlight(); column && std::ranges::count(bar, *column) == 0;
         column = bench.bar_highlight()) {
        bar.push_back(*column);
        bench.press(Right);
    }
    ASSERT_FALSE(bar.empty()) << "no menu bar";

    int items_run = 0;
    for (const int column : bar) {
        bench.press(Esc);
        for (int tries = 0; bench.bar_highlight() != column && tries < 20; ++tries) bench.press(Right);
        ASSERT_EQ(bench.bar_highlight(), column);
        bench.press(Enter);

        std::vector<Point> items;
        for (std::optional<Point> item = bench.pull_down_highlight();
             item && std::ranges::count(items, *item) == 0; item = bench.pull_down_highlight()) {
            items.push_back(*item);
            bench.press(Down);
        }
        if (items.empty()) {  // a bar item that runs a procedure of its own
            ++items_run;
            EXPECT_TRUE(leave(bench, [&] { return bench.bar_highlight() == column; }))
                << "bar item at column " << column << ": " << bench.row(23);
            continue;
        }
        for (const Point item : items) {
            for (int tries = 0; bench.pull_down_highlight() != item && tries < 20; ++tries) bench.press(Down);
            const std::string text = bench.row(item.y);
            bench.press(Enter);
            ++items_run;
            EXPECT_FALSE(shades_beyond_the_boxes(bench)) << text;
            bench.press(Enter);  // past a prompt, to the screen behind it
            EXPECT_FALSE(shades_beyond_the_boxes(bench)) << text;
            EXPECT_TRUE(leave(bench, [&] { return bench.pull_down_highlight() == item; }))
                << text << " stays, showing " << bench.row(23);
            ASSERT_FALSE(bench.ended()) << text << " ended the program";
        }
    }
    EXPECT_GT(items_run, 1);
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, EveryMenuItem, ::testing::ValuesIn(all_programs()), name_of);

}  // namespace
}  // namespace crt::bench
