// The routines that iicalign-c and iicalign-d carry without a menu item, on a station of iicalign-d.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "screens/default_table.h"
#include "screens/mode_table.h"
#include "screens/model_tables.h"
#include "screens/register_control.h"
#include "screens/register_tables.h"
#include "variants/iicalign-cd/chassis.h"

namespace crt::iicalign_cd {
namespace {

using bench::Bench;
using enum KeyWord;
using ::testing::HasSubstr;

// Loads the sample model and starts the routine on the caller's bench, then returns that same
// bench for chaining. The program is the one the caller named when making the bench.
Bench& on_d(Bench& bench, std::function<void(IicStation&)> routine) {
    return bench.with_sample_model().call(std::move(routine));
}

// Block 2 holds items 13 to 25, so column 13 of its middle row is item 25 in record row 1.
TEST(AdjInfo, EditsTheCodesAndMaximaOf26ItemsInTwoBlocks) {
    Bench bench{"iicalign-d"};
    // Item 27 lies beyond the 26 that the screen edits, so this marker must come through the F10
    // store unchanged.
    bench.with_sample_model().edit_model([](SFD& record) { record.ADJ_Data(2, 27) = 0x66; });
    // Four steps down pass the three rows of block 1 and reach the middle row of block 2; Left
    // from the first column goes round to the last.
    bench.call(adj_info).press(Down, Down, Down, Down, Left);
    EXPECT_EQ(bench.cell({73, 18}).attribute.background, Color::Green);
    EXPECT_EQ(bench.cell({75, 18}).attribute.background, Color::Green);
    bench.press(Enter, '3', Enter);
    EXPECT_EQ(bench.terminal.bells(), 1);
    // From the last column Right goes round to the first, 60 screen columns back.
    bench.press(Right);
    EXPECT_EQ(bench.cell({13, 18}).attribute.background, Color::Green);
    bench.press(Down, Down, F10);
    EXPECT_TRUE(bench.ended());
    EXPECT_EQ(bench.model().ADJ_Data(1, 25), 0x03);
    EXPECT_EQ(bench.model().ADJ_Data(2, 27), 0x66);
}

// Each shows its table on the 1127-byte record and leaves it as it was after Esc and Y.
TEST(CarriedScreens, RunOnTheRecordOfThisChassis) {
    // One screen to run and a text that must be on it; the text also names the screen when a check
    // fails.
    struct Case {
        std::function<void(IicStation&)> routine;
        std::string_view shown;
    };
    const std::vector<Case> cases{
        {[](IicStation& station) { iic::QJ_info(station); }, "DUTY"},
        {[](IicStation& station) { iic::mode_info(station, {}); }, "MODE 8"},
        {[](IicStation& station) { iic::default_info(station, kEditable); }, "H_POSI"},
        {[](IicStation& station) { iic::color_info(station, iic::kColorRows); }, " SUB CON "},
        {[](IicStation& station) { iic::sys_info(station, iic::kSystemRows, kEditable); }, " OPTION "},
        {kx4_2ab_info, "Manufacture ID String"},
    };
    for (const Case& screen : cases) {
        // A new bench for each screen, so that no edit or key left by one can reach the next.
        Bench bench{"iicalign-d"};
        on_d(bench, screen.routine);
        // Read with the screen already up and before the first key, so the comparison at the end
        // covers what the keys do, byte for byte over the whole file.
        const std::string before = bench.file("BENCH.SFD");
        EXPECT_TRUE(bench.find(screen.shown)) << screen.shown;
        bench.press(Enter, '1', Enter, Esc, 'y');
        EXPECT_TRUE(bench.ended()) << screen.shown;
        EXPECT_EQ(bench.file("BENCH.SFD"), before) << screen.shown;
    }
}

TEST(Qjsync, DrivesTheSyncProcessorOfThisChassis) {
    Bench bench{"iicalign-d"};
    on_d(bench, iic::qjsync).press(Down, Right, Tab, Esc);
    // Both frames carry the stepped value 21h, which is also what stays in byte 1 of the record's
    // data.
    EXPECT_THAT(bench.frames(), ::testing::ElementsAre("6E 50 84 03 EF 00 21 77", "6E 50 84 03 EF 00 21 77"));
    EXPECT_EQ(bench.model().QJ_Data()[1], 0x21);
}

}  // namespace
}  // namespace crt::iicalign_cd
