#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(IicalignA, StartsOnTheMenuBarWithTheModelOfTheWorkFile) {
    Bench bench{"iicalign-a"};
    bench.with_sample_model().start();
    EXPECT_THAT(bench.row(0), HasSubstr("<< IIC ADJUSTMENT  PROGRAM :   BENCH.DAT  >>"));
    EXPECT_THAT(bench.row(2),
                HasSubstr(" DIST. ADJ    COLOR ADJ     COMMAND       EDIT        EEPROM        QUIT "));
}

TEST(IicalignA, QuitEndsWithExitCodeOne) {
    Bench bench{"iicalign-a"};
    bench.with_sample_model().choose("   QUIT    ", "  QUIT  ").press('y');
    ASSERT_TRUE(bench.ended());
    EXPECT_EQ(bench.exit_code(), 1);
}

TEST(DriveScreen, SendsOnValueKeysOnlyAndStoresOnEnter) {
    Bench bench{"iicalign-a"};
    bench.with_sample_model().edit_model([](SFD& record) {
        record.ADJ_Data(0, 15) = 0x1F;
        record.SaveADJData(15) = 0x40;
    });
    bench.choose(" COLOR ADJ ", " DRIVE ADJ ").press(Enter);
    bench.monitor.frames.clear();
    bench.press(Down, Up, Right, Enter);
    EXPECT_THAT(bench.frames(), ElementsAre("6E 50 84 03 1F 00 41 E7", "6E 50 84 03 EB 00 01 53"));
    EXPECT_EQ(bench.model().SaveADJData(15), 0x41);
}

}  // namespace
}  // namespace crt::bench
