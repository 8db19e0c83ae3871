// The display-mode table and the default geometry, as iicalign-c reaches them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::HasSubstr;

struct Screen : ::testing::Test {
    Bench bench{"iicalign-c"};
    Bench& open(std::string_view item) { return bench.with_sample_model().choose("   EDIT    ", item); }
};

using ModeInfo = Screen;

// Esc in a frequency keeps it, and a frequency of 1000 or more becomes 0.
TEST_F(ModeInfo, EditsFrequenciesAndStoresThemOnF10) {
    open(" MODE INFO  ").press(Right, Right, Enter, '5', Esc);
    EXPECT_EQ(bench.row(10).substr(32, 6), " 31.47");
    bench.press(Down, Enter, '1', '0', '0', '0', Enter);
    EXPECT_EQ(bench.row(11).substr(32, 6), "  0.00");
    bench.press(F10);
    EXPECT_FLOAT_EQ(bench.model().MData(0).Frequency(Mode_Save::kHorizontal), 31.47F);
    EXPECT_FLOAT_EQ(bench.model().MData(1).Frequency(Mode_Save::kHorizontal), 0.0F);
}

TEST_F(ModeInfo, ChangesAnAddressByteAloneWithABeep) {
    open(" MODE INFO  ").press(Right, Enter, '7', 'f', Enter, F10);
    EXPECT_EQ(bench.terminal.bells(), 1);
    EXPECT_EQ(bench.model().MData(0).address_byte(0), 0xA8);
    EXPECT_EQ(bench.model().MData(0).address_byte(1), 0x7F);
}

// With 22 working user modes a factory mode stays one, until a user mode stops working.
TEST_F(ModeInfo, KeepsToTwentyTwoWorkingUserModes) {
    bench.with_sample_model().edit_model([](SFD& record) {
        for (int slot = 0; slot < 23; ++slot) {
            record.MData(slot).Work() = 1;
            record.MData(slot).Fac_Usr() = slot < 22 ? 0 : 1;
        }
    });
    bench.choose("   EDIT    ", " MODE INFO  ");
    for (int slot = 0; slot < 22; ++slot) bench.press(Down);
    bench.press(Left, Left, Enter);
    EXPECT_TRUE(bench.terminal.showed(" Can't exceed User Mode 23 "));
    EXPECT_EQ(bench.row(19).substr(59, 3), "FAC");
    bench.press(Up, Right, Enter, Down, Left, Enter, F10);
    EXPECT_EQ(bench.model().MData(21).Work(), 0);
    EXPECT_EQ(bench.model().MData(22).Fac_Usr(), 0);
}

TEST_F(ModeInfo, ScrollsOneModeAtATimeAndStopsAtTheEnds) {
    open(" MODE INFO  ").press(Up);
    EXPECT_THAT(bench.row(10), HasSubstr("MODE 1"));
    for (int slot = 0; slot < 35; ++slot) bench.press(Down);
    EXPECT_THAT(bench.row(10), HasSubstr("MODE21"));
    EXPECT_THAT(bench.row(19), HasSubstr("MODE30"));
    bench.press(Esc, 'y');
    EXPECT_FALSE(bench.find("MODE30"));
}

using DefaultInfo = Screen;

// The cursor keeps its row and column from one visit to the next, though each begins on the first page.
TEST_F(DefaultInfo, KeepsTheCursorAndPutsBackAValueOnEsc) {
    bench.with_sample_model().edit_model([](SFD& record) {
        record.Cal_Mnt(20, 3).set(7);
        record.Cal_Mnt(4, 3).set(99);
    });
    bench.choose("   EDIT    ", "  DEFAULT   ");
    for (int mode = 1; mode < 21; ++mode) bench.press(Down);
    bench.press(Right, Right, Right, Enter, '5', Esc);
    EXPECT_EQ(bench.row(14).substr(48, 3), "  7");
    bench.press(Esc, 'y');

    bench.choose("   EDIT    ", "  DEFAULT   ");
    EXPECT_EQ(bench.cell({48, 14}).attribute.background, Color::Green);
    EXPECT_EQ(bench.row(14).substr(48, 3), " 99");
    bench.press(Enter, '-', '1', '2', Enter, F10);
    EXPECT_EQ(bench.model().Cal_Mnt(4, 3).get(), -12);
    EXPECT_EQ(bench.model().Cal_Mnt(20, 3).get(), 7);
}

}  // namespace
}  // namespace crt::bench
