/*
 * Checks iicalign-c and iicalign-d through their terminals, monitor frames and model file, with
 * one case that runs iicalign-b as well. The tests tell apart values that live in the running
 * program, values taken from the record, and values saved back to it, so several compare the file
 * or its write count before and after Enter. Where programs share a screen, one loop runs each of
 * them and puts the program's name in the failure text. Frames are cleared before the keys a check
 * is about, because opening a screen may already send some.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

std::vector<std::string> frames_of(Bench& bench, std::initializer_list<Press> keys) {
    // Clearing comes before the keys, so that the result holds no frame from opening the screen.
    bench.monitor.frames.clear();
    bench.press(keys);
    return bench.frames();
}

TEST(IicalignC, HasTheFullTree) {
    Bench bench{"iicalign-c"};
    bench.with_sample_model().press('q');
    EXPECT_THAT(bench.row(12), HasSubstr(" QJSYNC INFO"));
    // This key acts inside the pull-down that 'q' opened, so the order of the presses matters.
    bench.press('r');
    EXPECT_TRUE(bench.find(" Default Value "));
    bench.press(Esc, 'y', 'c');
    EXPECT_TRUE(bench.find(" Red-1 "));
}

TEST(IicalignD, HasTheSmallestTree) {
    Bench bench{"iicalign-d"};
    bench.with_sample_model().press('d');
    EXPECT_THAT(bench.row(6), HasSubstr("   TILT    "));
    // This speaks of row 7 alone: the pull-down does have a FOS. ADJ item, which FosScreenCd opens
    // in this program.
    EXPECT_THAT(bench.row(7), Not(HasSubstr(" FOS")));
    bench.press(Esc, 'q');
    EXPECT_THAT(bench.row(4), HasSubstr(" MODEL SEL. "));
    EXPECT_THAT(bench.row(5), HasSubstr(" EDID  INFO "));
}

// Nothing loads the values: after start every bar stands at 0, and the record is never written.
TEST(BalanceScreenC, StartsFromNothingAndStoresOnlyInTheMonitor) {
    Bench bench{"iicalign-c"};
    bench.with_sample_model();
    // Taken after the sample is in place and before the screen opens, so that the comparison below
    // covers opening, stepping and storing.
    const std::string before = bench.file("BENCH.SFD");
    bench.choose(" DIST. ADJ ", "  BALANCE  ");
    EXPECT_THAT(bench.frames(), ElementsAre("6E 50 84 03 16 00 00 AF"));
    // Columns 37 to 39 hold the value, right-aligned in three characters.
    for (const int row : {8, 10, 12, 14}) EXPECT_EQ(bench.row(row).substr(37, 3), "  0") << row;
    // Right sends the old 0 and then the new 1, and Enter sends the store command ECh.
    EXPECT_THAT(frames_of(bench, {Right, Enter}),
                ElementsAre("6E 50 84 03 16 00 00 AF", "6E 50 84 03 16 00 01 AE", "6E 50 84 03 EC 00 00 55"));
    EXPECT_EQ(bench.file("BENCH.SFD"), before);

    // The value lives on in the program between visits, so the second visit starts from 1 although
    // the file never got it.
    bench.choose(" DIST. ADJ ", "  BALANCE  ");
    EXPECT_EQ(bench.row(8).substr(37, 3), "  1");
}

TEST(BalanceScreenD, HasTwoRows) {
    Bench bench{"iicalign-d"};
    bench.with_sample_model().choose(" DIST. ADJ ", "  BALANCE  ");
    EXPECT_THAT(bench.row(9), HasSubstr(" KEY BALANCE "));
    EXPECT_THAT(bench.row(11), Not(HasSubstr(" H LINEARITY ")));
    // Each Down sends the row it leaves and then the row it reaches. The second Down wraps from
    // code 17h back to 16h, which proves that there is no third row.
    EXPECT_THAT(frames_of(bench, {Down, Down}),
                ElementsAre("6E 50 84 03 16 00 00 AF", "6E 50 84 03 17 00 00 AE", "6E 50 84 03 17 00 00 AE",
                            "6E 50 84 03 16 00 00 AF"));
}

// TILT goes out at half its maximum before the screen is drawn; the sound items keep what they were set to.
TEST(TiltScreenC, StartsTiltAtHalfOnEveryVisit) {
    Bench bench{"iicalign-c"};
    bench.with_sample_model().choose(" DIST. ADJ ", " TILT & SND");
    // Half of 127 is 63, or 3Fh. The first frame is the preset, the second comes from the selected
    // row's first pass.
    EXPECT_THAT(bench.frames(), ElementsAre("6E 50 84 03 25 00 3F A3", "6E 50 84 03 25 00 3F A3"));
    // Tilt goes up to 40h and the second item to 1 before the screen is left without storing.
    bench.press(Right, Down, Right, Esc);

    bench.monitor.frames.clear();
    bench.choose(" DIST. ADJ ", " TILT & SND");
    // The first frame shows that tilt is back at 3Fh. The second shows that the screen opens on
    // the row last selected, code 26h, and that its 1 was kept.
    EXPECT_THAT(bench.frames(), ElementsAre("6E 50 84 03 25 00 3F A3", "6E 50 84 03 26 00 01 9E"));
    EXPECT_THAT(frames_of(bench, {Enter}), ElementsAre("6E 50 84 03 EC 00 00 55"));
}

TEST(DriveScreenC, TakesColourNumbersUpToTheColourCurveMaximum) {
    Bench bench{"iicalign-c"};
    // Row 2 of the adjustment data holds the maxima, and the one of item 24 limits the colour
    // number: 3 is refused and 2 accepted.
    bench.with_sample_model().edit_model([](SFD& record) { record.ADJ_Data(2, 24) = 2; });
    bench.choose(" COLOR ADJ ", " DRIVE ADJ ").press(Backspace, '3');
    EXPECT_THAT(frames_of(bench, {Enter}), IsEmpty());
    EXPECT_FALSE(bench.find("<< DRIVE ADJUSTMENT >>"));

    bench.choose(" COLOR ADJ ", " DRIVE ADJ ").press(Backspace, '2', Enter);
    // Moving between rows sends nothing. Right takes the first value from 0 to 1, and EBh stores
    // for colour 2.
    EXPECT_THAT(frames_of(bench, {Down, Up, Right, Enter}),
                ElementsAre("6E 50 84 03 1D 00 01 A5", "6E 50 84 03 EB 00 02 50"));
}

TEST(LuminanceScreen, StoresAsSettingsInCAndAsColourOneInD) {
    // ECh carries no number, while EBh names colour 1 although this screen asked for none.
    for (const auto& [program, store] : {std::pair{"iicalign-c", "6E 50 84 03 EC 00 00 55"},
                                         std::pair{"iicalign-d", "6E 50 84 03 EB 00 01 53"}}) {
        Bench bench{program};
        bench.with_sample_model().choose(" COLOR ADJ ", " LUMINANCE ");
        EXPECT_THAT(frames_of(bench, {Enter}), ElementsAre(store)) << program;
    }
}

// Mode 3 starts from row 0 plus row 2; only iicalign-d saves the model file.
TEST(FosScreenCd, StartsFromTheRecordAndOnlyDSaves) {
    for (const auto& [program, saves] : {std::pair{"iicalign-c", false}, std::pair{"iicalign-d", true}}) {
        Bench bench{program};
        // Mode 3 is row 2 of the table, so its first value opens at 64 + (-4) = 60, which is 3Ch
        // in the frames below.
        bench.with_sample_model().edit_model([](SFD& record) { record.Cal_Mnt(2, 0).set(-4); });
        bench.choose(" DIST. ADJ ", " FOS.  ADJ ").press(Backspace, '3', Enter);
        EXPECT_EQ(bench.row(8).substr(37, 3), " 60") << program;
        // Counted after the screen is open, so that only a write caused by the keys can raise it.
        const int writes = bench.disk.writes();
        EXPECT_THAT(
            frames_of(bench, {Right, Enter}),
            ElementsAre("6E 50 84 03 10 00 3C 95", "6E 50 84 03 10 00 3D 94", "6E 50 84 03 EA 00 00 53"))
            << program;
        EXPECT_EQ(bench.disk.writes() > writes, saves) << program;
        // The difference in the file is still -4 in both programs, also after iicalign-d has
        // written it.
        EXPECT_EQ(bench.model().Cal_Mnt(2, 0).get(), -4) << program;
    }
}

TEST(DegaussC, SendsTheCodeOfItsDegaussingItem) {
    Bench bench{"iicalign-c"};
    bench.with_sample_model().choose(" COLOR ADJ ", "  DEGAUSS  ");
    // 29h is the sample's code for item 25: 10h + 25.
    EXPECT_THAT(frames_of(bench, {'y'}), ElementsAre("6E 50 84 03 29 00 00 90"));
}

TEST(SelfRasterC, WritesItsFlagAtPageAeOffset70) {
    Bench bench{"iicalign-c"};
    bench.with_sample_model().choose("  COMMAND  ", " SELF RASTER");
    EXPECT_THAT(frames_of(bench, {'n'}), ElementsAre("6E 50 85 03 E8 AE 70 44 CA"));
}

TEST(RamDumpC, AsksWithItsOwnRequest) {
    Bench bench{"iicalign-c"};
    bench.with_sample_model().choose("  EEPROM   ", " AUTO CY_ON ");
    // Just the first frame is compared, as the monitor's replies and further requests may follow
    // it.
    EXPECT_THAT(bench.frames()[0], "6E 50 84 03 ED 00 00 54");
}

// The preset start goes out again at once until the monitor takes it, and nothing else is written.
TEST(PresetStart, RepeatsTheStartUntilAcknowledgedInEachOfTheThree) {
    for (const std::string_view program : {"iicalign-b", "iicalign-c", "iicalign-d"}) {
        Bench bench{program};
        int refusals = 2;
        bench.monitor.refuses = [&](const IicFrame& frame, int index) {
            // Byte 4 is the command, counting the address as byte 0. The countdown stands last in
            // the condition, so only this byte of an E0h frame uses up a refusal.
            return index == 4 && frame.bytes[4] == 0xE0 && refusals-- > 0;
        };
        bench.with_sample_model().choose("  COMMAND  ", "PRESET START");
        // A refused byte does not enter the checksum: without E0h it stays at B9h, and the
        // accepted third frame ends in B9 ^ E0 = 59h.
        EXPECT_THAT(frames_of(bench, {'y'}), ElementsAre("6E 50 84 03 E0 00 00 B9", "6E 50 84 03 E0 00 00 B9",
                                                         "6E 50 84 03 E0 00 00 59"))
            << program;
        EXPECT_FALSE(bench.find("<< ADJUST START >>")) << program;
    }
}

// Every frame goes out whatever the monitor says; a refused one is reported.
TEST(Init2408, SaysSoWhenAFrameWasRefused) {
    for (const bool refusing : {false, true}) {
        Bench bench{"iicalign-c"};
        if (refusing)
            bench.monitor.refuses = [](const IicFrame& frame, int index) {
                // Index 9 is the third data byte, which the short commands do not have, so at()
                // finds bytes 5 and 6, the page and the offset.
                return index == 9 && frame.bytes.at(5) == 0xAC && frame.bytes.at(6) == 0x30;
            };
        bench.with_sample_model().choose("  EEPROM   ", " 2408_INIT  ");
        EXPECT_THAT(frames_of(bench, {'y'}).size(), 64U);
        EXPECT_EQ(bench.terminal.showed(" Data transmission ERROR! Please check your system!"), refusing);
        // The seventeenth frame starts page AA at offset 00. Sixteen equal data bytes cancel out
        // in the XOR, so the checksum depends on the header alone.
        EXPECT_EQ(bench.frames()[16],
                  "6E 50 94 03 E8 AA 00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF EB");
    }
}

// One pass: the item with maximum 127 in steps of 4, the one with maximum 3 in steps of 1, and the others,
// whose maximum of 0 leaves them unset, not at all.
TEST(AutoDemoC, SweepsEachItemInStepsOfAtLeastOne) {
    Bench bench{"iicalign-c"};
    bench.with_sample_model().edit_model([](SFD& record) {
        // Each of the 30 maxima is set, so that no value of the sample adds frames to the count.
        for (int item = 0; item < 30; ++item) record.ADJ_Data(2, item) = item == 0 ? 127 : 0;
        record.ADJ_Data(2, 1) = 3;
    });
    bench.choose(" DIST. ADJ ", " AUTO DEMO ").press('y');
    bench.monitor.frames.clear();
    bench.run_for(1ms);
    const std::vector<std::string> frames = bench.frames();
    // For item 0 these are 32 values up, 0 to 124, 32 down, 127 to 3, and a closing one. Item 1
    // gives 0, 1, 2, then 3, 2, 1, then its closing frame. The assertion guards the indexing
    // below.
    ASSERT_EQ(frames.size(), 32U + 32U + 1U + 3U + 3U + 1U);
    EXPECT_EQ(frames[1], "6E 50 84 03 10 00 04 AD");
    EXPECT_EQ(frames[32], "6E 50 84 03 10 00 7F D6");
    EXPECT_EQ(frames[63], "6E 50 84 03 10 00 03 AA");
    EXPECT_EQ(frames[64], "6E 50 84 03 10 00 7F D6");
    EXPECT_EQ(frames[65], "6E 50 84 03 11 00 00 A8");
}

}  // namespace
}  // namespace crt::bench
