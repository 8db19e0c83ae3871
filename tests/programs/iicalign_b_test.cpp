/*
 * Runs iicalign-b on a test bench and judges it from outside, by the terminal's rows and
 * attributes, the frames exchanged with the monitor, and the model file. A test loads the sample
 * model, edits its record where it needs known values, and only then walks the menus, so that a
 * screen opens on the edited values. Recorded frames pile up until frames_of clears them, so a
 * list checked straight after choose holds what opening the screen sent. bench.model() shows the
 * file and not the program's memory, which is how the tests tell a kept value from a saved one.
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

// Hands the same bench back, so that a test can go on with edit_model, choose or press in one
// expression.
Bench& on_sample(Bench& bench) {
    return bench.with_sample_model();
}

// From the moment the test clears them.
std::vector<std::string> frames_of(Bench& bench, std::initializer_list<Press> keys) {
    // Frames left from opening the screen would otherwise stand in front of those that the keys
    // cause.
    bench.monitor.frames.clear();
    bench.press(keys);
    return bench.frames();
}

// Between the starts of two frames that carry more than their address.
milliseconds gap(const Bench& bench, int from, int to) {
    // The two indices count the kept frames from 0, replies included, and at() throws for an index
    // past the last one.
    std::vector<nanoseconds> starts;
    for (const IicFrame& frame : bench.monitor.frames) {
        if (frame.bytes.size() > 1) starts.push_back(frame.start);
    }
    // The cast drops the fraction of a millisecond: a gap of 50.9 ms comes back as 50 ms.
    return std::chrono::duration_cast<milliseconds>(starts.at(to) - starts.at(from));
}

TEST(IicalignB, HasItsOwnMenuTree) {
    Bench bench{"iicalign-b"};
    on_sample(bench).press('d');
    EXPECT_THAT(bench.row(4), HasSubstr(" FOS.  ADJ "));
    EXPECT_THAT(bench.row(8), HasSubstr(" SIZE  MAX "));
    EXPECT_THAT(bench.row(9), HasSubstr("  CAL EMS  "));
    bench.press(Esc, 'e');
    EXPECT_THAT(bench.row(6), HasSubstr("  uPC1884   "));
    EXPECT_THAT(bench.row(7), HasSubstr("SLEF RASTER "));
    bench.press(Esc, Right, Right, Right, Right, Enter);
    EXPECT_THAT(bench.row(7), HasSubstr(" OSD BRIGHT "));
}

TEST(IicalignB, HidesTheCursorWheneverTheBarTakesAChoice) {
    Bench bench{"iicalign-b"};
    on_sample(bench).choose("   EDIT    ", " MODEL SAVE ");
    // The name prompt shows the cursor; the two Esc below leave it for the bar, which has to hide
    // the cursor again.
    EXPECT_TRUE(bench.terminal.shown().cursor_visible);
    bench.press(Esc, Esc);
    EXPECT_FALSE(bench.terminal.shown().cursor_visible);
}

// Mode 1 preloads its six values, sends the selected one on every pass, and Enter tells the monitor to store:
// the record takes the values in memory, and only a later save writes them.
TEST(FosScreenB, PreloadsSendsEveryPassAndKeepsModeOneInMemoryOnly) {
    Bench bench{"iicalign-b"};
    on_sample(bench).choose(" DIST. ADJ ", " FOS.  ADJ ");
    // Codes 10h to 15h name the six values, each 40h (64) in the sample, and the seventh frame is
    // the first pass over the selected row. The last byte is the XOR of those before it: 6E ^ 50 ^
    // 84 ^ 03 = B9, B9 ^ 10 = A9, A9 ^ 40 = E9.
    EXPECT_THAT(frames_of(bench, {Enter}),
                ElementsAre("6E 50 84 03 10 00 40 E9", "6E 50 84 03 11 00 40 E8", "6E 50 84 03 12 00 40 EB",
                            "6E 50 84 03 13 00 40 EA", "6E 50 84 03 14 00 40 ED", "6E 50 84 03 15 00 40 EC",
                            "6E 50 84 03 10 00 40 E9"));
    // Right yields two frames, the old 40h and then the stepped 41h; Enter adds only the store
    // command EAh.
    EXPECT_THAT(frames_of(bench, {Right, Enter}),
                ElementsAre("6E 50 84 03 10 00 40 E9", "6E 50 84 03 10 00 41 E8", "6E 50 84 03 EA 00 00 53"));
    EXPECT_EQ(bench.model().Cal_Mnt(0, 0).get(), 64);

    // Storing in the balance screen writes the whole record, and so carries the 65 held in memory
    // into the file.
    bench.choose(" DIST. ADJ ", "  BALANCE  ").press(Enter);
    EXPECT_EQ(bench.model().Cal_Mnt(0, 0).get(), 65);
}

TEST(FosScreenB, ShowsAModeAsItsDifferencesToModeOne) {
    Bench bench{"iicalign-b"};
    // Mode 5 is row 4 of the table, one less than the number typed, and row 0 is mode 1. Item 1
    // therefore shows 100 + (-3) = 97.
    on_sample(bench).edit_model([](SFD& record) {
        record.Cal_Mnt(0, 1).set(100);
        record.Cal_Mnt(4, 1).set(-3);
    });
    // Backspace removes the 1 that the prompt offers before the 5 is typed.
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ").press(Backspace, '5', Enter, Down);
    EXPECT_THAT(bench.row(10), HasSubstr(" 97"));
    EXPECT_THAT(frames_of(bench, {Enter}), ElementsAre("6E 50 84 03 EA 00 00 53"));
    EXPECT_EQ(bench.model().Cal_Mnt(4, 1).get(), -3);
}

// Item 8 has no bar, and goes back to the record as it came.
TEST(BalanceScreenB, KeepsItsValuesInSystemDataAndSavesTheFile) {
    Bench bench{"iicalign-b"};
    on_sample(bench).edit_model([](SFD& record) {
        record.system_data(0).set(5);
        // 1234h needs more than one byte, so a save that narrowed the entry would show.
        record.system_data(2).set(0x1234);
    });
    bench.choose(" DIST. ADJ ", "  BALANCE  ");
    // ECh stores settings, where the FOS. ADJ screen sends EAh and the colour screens send EBh
    // with the colour's number.
    EXPECT_THAT(frames_of(bench, {Left, Enter}),
                ElementsAre("6E 50 84 03 16 00 05 AA", "6E 50 84 03 16 00 04 AB", "6E 50 84 03 EC 00 00 55"));
    EXPECT_EQ(bench.model().system_data(0).get(), 4);
    EXPECT_EQ(bench.model().system_data(2).get(), 0x1234);
}

// Each screen's first row: its item's code is 10h + the item, and `system_data` entry k holds item 6 + k.
TEST(SystemScreensB, LoadTheirFirstRowFromSystemDataAndStoreItBack) {
    struct Case {
        std::string_view item;
        int entry;
        std::string_view sent;
        std::string_view stepped;
    };
    // Entry 7 is item 13, and 10h + 13 = 1Dh; entry 12 is item 18, whose code is 22h.
    for (const Case& screen :
         {Case{" TILT&MISC1", 7, "6E 50 84 03 1D 00 21 85", "6E 50 84 03 1D 00 22 86"},
          Case{" MISCELLA2 ", 12, "6E 50 84 03 22 00 21 BA", "6E 50 84 03 22 00 22 B9"}}) {
        Bench bench{"iicalign-b"};
        on_sample(bench).edit_model([&](SFD& record) { record.system_data(screen.entry).set(0x21); });
        bench.choose(" DIST. ADJ ", screen.item);
        EXPECT_THAT(bench.frames(), ElementsAre(screen.sent)) << screen.item;
        EXPECT_THAT(frames_of(bench, {Right, Enter}),
                    ElementsAre(screen.sent, screen.stepped, "6E 50 84 03 EC 00 00 55"))
            << screen.item;
        EXPECT_EQ(bench.model().system_data(screen.entry).get(), 0x22) << screen.item;
    }
}

// Colour 1's biases are bytes 1, 3 and 5 of the colour table, and SUB BRIGHT is byte 21.
TEST(BiasScreenB, AdjustsTheBiasBytesOfTheColour) {
    Bench bench{"iicalign-b"};
    on_sample(bench).edit_model([](SFD& record) {
        // Color_Data(row, column) is byte 2 * row + column of the table, so (0, 1) is byte 1 and
        // (10, 1) is byte 21.
        record.Color_Data(0, 1) = 0x11;
        record.Color_Data(10, 1) = 0x31;
    });
    bench.choose(" COLOR ADJ ", " BIAS  ADJ ").press(Enter);
    // Up from the first row wraps to SUB BRIGHT and sends nothing. Unlike in the balance screen, a
    // value key sends just the new value: 11h becomes 12h, and 31h becomes 30h.
    EXPECT_THAT(frames_of(bench, {Right, Up, Left, Enter}),
                ElementsAre("6E 50 84 03 2B 00 12 80", "6E 50 84 03 2E 00 30 A7", "6E 50 84 03 EB 00 01 53"));
    bench.choose(" DIST. ADJ ", "  BALANCE  ").press(Enter);
    EXPECT_EQ(bench.model().Color_Data(0, 1), 0x12);
    EXPECT_EQ(bench.model().Color_Data(10, 1), 0x30);
}

// On arriving at a row only its value, title and value's cell show it, but for the first row of misc 2.
TEST(GeometryScreensB, RepaintTheArrivedRowWholeOnlyInMisc2RowZero) {
    for (const auto& [item, repainted] : {std::pair{"  BALANCE  ", false}, std::pair{" MISCELLA2 ", true}}) {
        Bench bench{"iicalign-b"};
        on_sample(bench).choose(" DIST. ADJ ", item).press(Down, Up);
        // Column 70 stands for the rest of the row: it ends white only where Up repainted the row
        // as a whole.
        EXPECT_EQ(bench.cell({70, 8}).attribute, repainted ? kWhiteOnBlue : kGreyOnBlue) << item;
    }
}

TEST(SizeMaximumScreen, WritesBothMaximaIntoTheMonitorEepromAfterSaving) {
    Bench bench{"iicalign-b"};
    on_sample(bench).edit_model([](SFD& record) {
        record.system_data(8).set(100);
        record.system_data(9).set(90);
    });
    bench.choose(" DIST. ADJ ", " SIZE  MAX ");
    // Down sends the first row once more and then the second, at 100 = 64h; Right sends 64h again
    // and then 65h.
    EXPECT_THAT(frames_of(bench, {Down, Right}),
                ElementsAre("6E 50 84 03 10 00 40 E9", "6E 50 84 03 1E 00 64 C3", "6E 50 84 03 1E 00 64 C3",
                            "6E 50 84 03 1E 00 65 C2"));
    // Each maximum is written with E8h to page AC, asked for with E7h, and answered in a frame
    // from address 6F. 65h is the stepped 101, 5Ah the untouched 90.
    EXPECT_THAT(frames_of(bench, {Enter}),
                ElementsAre("6E 50 85 03 E8 AC 88 65 11", "6E 50 84 03 E7 AC 88 7A", "6F 65",
                            "6E 50 85 03 E8 AC C1 5A 67", "6E 50 84 03 E7 AC C1 33", "6F 5A"));
    // Frames 0, 1 and 2 are the write, the read request and the reply: the write gets its 50 ms
    // before it is read back, and the reply is fetched 100 ms or more after the request.
    EXPECT_GE(gap(bench, 0, 1), 50ms);
    EXPECT_LT(gap(bench, 0, 1), 52ms);
    EXPECT_GE(gap(bench, 1, 2), 100ms);
    EXPECT_EQ(bench.model().system_data(8).get(), 101);
    EXPECT_EQ(bench.monitor.mcu.memories[0xAC][0x88], 101);
}

TEST(SizeMaximumScreen, SendsItsFourValuesBeforeDrawing) {
    Bench bench{"iicalign-b"};
    on_sample(bench).choose(" DIST. ADJ ", " SIZE  MAX ");
    ASSERT_GE(bench.monitor.frames.size(), 5U);
    // The first row's code 10h comes twice, once among the four values and once from the first
    // pass.
    EXPECT_THAT(bench.frames(),
                ElementsAre("6E 50 84 03 10 00 40 E9", "6E 50 84 03 1E 00 00 A7", "6E 50 84 03 12 00 40 EB",
                            "6E 50 84 03 1F 00 00 A6", "6E 50 84 03 10 00 40 E9"));
}

// Colour 2 owns bytes 6, 8 and 10 of the colour table; the drive screen's fourth value is byte 18. Moving
// between rows sends nothing.
TEST(DriveScreenB, AdjustsOneColourTemperatureAndKeepsItInMemoryOnly) {
    Bench bench{"iicalign-b"};
    on_sample(bench).edit_model([](SFD& record) {
        record.Color_Data(4, 0) = 0x21;
        record.Color_Data(9, 0) = 0x30;
    });
    bench.choose(" COLOR ADJ ", " DRIVE ADJ ").press(Backspace, '2', Enter);
    // The second Up wraps from the first row to the fourth, so it is byte 18 that goes from 30h to
    // 31h.
    EXPECT_THAT(frames_of(bench, {Down, Up, Up, Right}), ElementsAre("6E 50 84 03 2A 00 31 A2"));
    // Down wraps from the fourth row to the first, and the next one reaches byte 8, where 21h
    // becomes 22h. EBh carries the colour number 2.
    EXPECT_THAT(frames_of(bench, {Down, Down, Right, Enter}),
                ElementsAre("6E 50 84 03 28 00 22 B3", "6E 50 84 03 EB 00 02 50"));
    EXPECT_EQ(bench.model().Color_Data(4, 0), 0x21);

    bench.choose(" DIST. ADJ ", "  BALANCE  ").press(Enter);
    EXPECT_EQ(bench.model().Color_Data(4, 0), 0x22);
    EXPECT_EQ(bench.model().Color_Data(9, 0), 0x31);
}

// The record has room for three colour temperatures, and a number typed past 32767 is negative.
TEST(DriveScreenB, RefusesColourNumbersBeyondTheTable) {
    // As a 16-bit number 40000 is 40000 - 65536 = -25536, so an upper limit alone would let it
    // through.
    for (const std::string_view typed : {"4", "40000", "0"}) {
        Bench bench{"iicalign-b"};
        on_sample(bench).choose(" COLOR ADJ ", " DRIVE ADJ ").press(Backspace).type(typed);
        EXPECT_THAT(frames_of(bench, {Enter}), IsEmpty()) << typed;
        EXPECT_FALSE(bench.find("<< DRIVE ADJUSTMENT >>")) << typed;
    }
}

// The sample's 80h lies above the maximum of 7Fh, so the first step brings it down to the maximum.
TEST(LuminanceScreenB, StoresAsSettings) {
    Bench bench{"iicalign-b"};
    on_sample(bench).choose(" COLOR ADJ ", " LUMINANCE ");
    EXPECT_THAT(frames_of(bench, {Right, Enter}),
                ElementsAre("6E 50 84 03 2F 00 7F E9", "6E 50 84 03 EC 00 00 55"));
}

TEST(DegaussB, SendsTheCodeInTheMiddleRowOfTheFirstItem) {
    Bench bench{"iicalign-b"};
    // 01h differs from the sample's own code for this item, so the frame proves that the code
    // comes from the record.
    on_sample(bench).edit_model([](SFD& record) { record.ADJ_Data(1, 0) = 0x01; });
    bench.choose(" COLOR ADJ ", "  DEGAUSS  ");
    EXPECT_THAT(frames_of(bench, {'y'}), ElementsAre("6E 50 84 03 01 00 00 B8"));
}

TEST(SelfRasterB, WritesItsFlagAtPageAcOffset7A) {
    Bench bench{"iicalign-b"};
    on_sample(bench).choose("  COMMAND  ", "SLEF RASTER ");
    EXPECT_THAT(frames_of(bench, {'n'}), ElementsAre("6E 50 85 03 E8 AC 7A FF 79"));
}

// One arrow key is two characters, and confirms one point only.
TEST(CalEms, TakesAKeyPressForEachCalibrationPoint) {
    Bench bench{"iicalign-b"};
    on_sample(bench).choose(" DIST. ADJ ", "  CAL EMS  ");
    EXPECT_THAT(bench.frames(), ElementsAre("6E 50 84 03 E0 00 00 59"));
    // The last byte before the checksum numbers the point from 0. Had the arrow counted twice, a
    // frame for point 1 would follow.
    EXPECT_THAT(frames_of(bench, {Right}), ElementsAre("6E 50 84 03 EE 00 00 57"));
    EXPECT_EQ(bench.cell({27, 17}).attribute, kBlackOnGrey);
    EXPECT_THAT(frames_of(bench, {Esc}), IsEmpty());
}

// After both points the sensor is read until a key is pressed.
TEST(CalEms, ReadsTheSensorAfterBothPoints) {
    Bench bench{"iicalign-b"};
    // FEh is shown as a signed byte, hence the -2 below.
    bench.monitor.mcu.ram[0x0296] = 0xFE;
    on_sample(bench).choose("  COMMAND  ", "  CAL EMS   ").press(Enter);
    // Just the first frame is compared, since the sensor readings add more behind it.
    EXPECT_THAT(frames_of(bench, {Enter}).at(0), "6E 50 84 03 EE 00 01 56");
    EXPECT_EQ(bench.row(16).substr(56, 4), "  -2");
    bench.press('x');
    EXPECT_FALSE(bench.find("Earth Magnetic Sensor"));
}

TEST(ModelSaveB, AsksInItsOwnWordsAndHidesTheCursorAfterwards) {
    Bench bench{"iicalign-b"};
    on_sample(bench).choose("   EDIT    ", " MODEL SAVE ");
    EXPECT_TRUE(bench.find(" Please Input the New Model Name : "));
    bench.type("NEWONE").press(Enter);
    EXPECT_EQ(bench.file("NEWONE.SFD"), bench.file("BENCH.SFD"));
    EXPECT_THAT(bench.row(0), HasSubstr("NEWONE.DAT"));
    EXPECT_FALSE(bench.terminal.shown().cursor_visible);
}

TEST(Osd, ShowsBothBytesAfterTheWrite) {
    Bench bench{"iicalign-b"};
    on_sample(bench).edit_model([](SFD& record) { record.MANUFAC_Data(0, SFD::kVendor) = 0x40; });
    bench.choose("  EEPROM   ", " OSD BRIGHT ");
    // The pair is the value written and the value read back.
    EXPECT_THAT(bench.row(15), HasSubstr("OSD brightness write OK !! 40:40"));
    EXPECT_THAT(bench.frames(),
                ElementsAre("6E 50 85 03 E8 AC D4 40 68", "6E 50 84 03 E7 AC D4 26", "6F 40"));

    // With writes ignored, the 07h planted here survives, so the value read back differs from the
    // 40h sent and the error text appears.
    bench.monitor.mcu.ignores_writes = true;
    bench.monitor.mcu.memories[0xAC][0xD4] = 0x07;
    bench.press(Enter).choose("  EEPROM   ", " OSD BRIGHT ");
    EXPECT_THAT(bench.row(15), HasSubstr("Error 40:07"));
}

}  // namespace
}  // namespace crt::bench
