/*
 * Checks iicalign-e, where a mark in the model decides who keeps the values: with it the bar
 * screens neither preload nor save, without it they send the stored values first and rewrite the
 * record on Enter. The tests go from the menus through a screen to the monitor's frames, their
 * spacing in time, and the bytes of the model file. The ST7 tests also fill the monitor's memory
 * and follow it through a dump and F10 into the record. A few routines are called directly,
 * without a menu. The sample comes first, then edits of the record, then the menus.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "platform/text.h"
#include "variants/iicalign-e/st7.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The sample model names every item's code 10h + item, its maximum 127; the colours stand at 80h.
Bench& on_sample(Bench& bench) {
    // Returns its argument, so that a test can chain the next step to it.
    return bench.with_sample_model();
}

// A model that leaves the values to the monitor marks itself with FFh as the code of item 25.
void leaves_values_to_the_monitor(SFD& record) {
    // Has the signature that edit_model takes, so it can be passed by name or called inside a
    // larger edit.
    record.ADJ_Data(SFD::kCodeRow, 25) = 0xFF;
}

// The frames to the monitor, without its replies.
std::vector<std::string> requests_of(const Bench& bench) {
    std::vector<std::string> requests;
    for (const std::string& frame : bench.frames()) {
        // A frame's text begins with its address: 6E carries data to the monitor, 6F fetches a
        // reply from it.
        if (frame.starts_with("6E")) requests.push_back(frame);
    }
    return requests;
}

std::string file_bytes(const Bench& bench, int offset, int count) {
    std::string text;
    // The cast to Byte comes before formatting, because a signed char such as 80h would otherwise
    // be widened to a negative int and print as FFFFFF80. Each byte is followed by a blank, the
    // last one too, so expected texts end in a blank. substr throws if the offset lies beyond the
    // file.
    for (const char byte : bench.file("BENCH.SFD").substr(offset, count))
        text += formatted("%02X ", Byte(byte));
    return text;
}

TEST(IicalignE, HasItsOwnMenuTree) {
    Bench bench{"iicalign-e"};
    // Here 'e' opens the items of COMMAND, and 'q' below opens those of EDIT.
    on_sample(bench).press('e');  // the bar's hot keys do not spell its items
    EXPECT_THAT(bench.row(6), HasSubstr("  FACT._ON  "));
    EXPECT_THAT(bench.row(10), HasSubstr(" CUR MD DEL."));
    bench.press(Esc, 'q');
    EXPECT_THAT(bench.row(4), HasSubstr(" MODEL SAVE "));
    EXPECT_THAT(bench.row(11), HasSubstr("  2AB INFO  "));
    bench.press(Esc, Right, Right, Right, Right, Enter);
    EXPECT_THAT(bench.row(10), HasSubstr(" ST7 EEP RD2"));
}

TEST(IicalignE, HotKeysBeyondAPullDownsItemsChooseNothing) {
    Bench bench{"iicalign-e"};
    on_sample(bench).press('d');
    const std::string before = bench.row(4);
    // Neither letter may send a frame or change the row that the open pull-down shows.
    EXPECT_THAT(bench.frames_after({'b', 'a'}), IsEmpty());
    EXPECT_EQ(bench.row(4), before);
    EXPECT_THAT(bench.row(5), HasSubstr("  BALANCE  "));
}

// With the model taking part, the screen first sends the stored values; Enter stores twice and rewrites the
// record. A model that leaves the values to the monitor gets only the live values and the store command.
TEST(FosScreenE, PreloadsAndStoresOnlyWhenTheModelTakesPart) {
    Bench bench{"iicalign-e"};
    on_sample(bench).choose(" DIST. ADJ ", " FOS.  ADJ ");
    // Six frames and no seventh: this screen does not send the selected row again while it waits
    // for a key.
    EXPECT_THAT(bench.frames_after({Enter}),
                ElementsAre("6E 50 84 03 10 00 40 E9", "6E 50 84 03 11 00 40 E8", "6E 50 84 03 12 00 40 EB",
                            "6E 50 84 03 13 00 40 EA", "6E 50 84 03 14 00 40 ED", "6E 50 84 03 15 00 40 EC"));
    // The gaps are those between the six preloads.
    EXPECT_THAT(bench.gaps(), ::testing::Each(::testing::AllOf(::testing::Ge(35ms), ::testing::Le(36ms))));
    // One frame for the arrow, with the new value 41h alone, then the store command F1h twice.
    EXPECT_THAT(bench.frames_after({Right, Enter}),
                ElementsAre("6E 50 84 03 10 00 41 E8", "6E 50 84 03 F1 00 00 48", "6E 50 84 03 F1 00 00 48"));
    // Gap 1 lies between the second and the third frame, that is, between the two store commands.
    EXPECT_THAT(bench.gaps()[1], ::testing::AllOf(::testing::Ge(155ms), ::testing::Le(156ms)));
    EXPECT_EQ(bench.model().Cal_Mnt(0, 0).get(), 65);

    // The same keys on a marked model: the bar still starts from the record's 64, since Right
    // sends 41h, but the file must not change.
    Bench without{"iicalign-e"};
    on_sample(without).edit_model(leaves_values_to_the_monitor);
    const std::string stored = without.file("BENCH.SFD");
    without.choose(" DIST. ADJ ", " FOS.  ADJ ");
    EXPECT_THAT(without.frames_after({Enter}), IsEmpty());
    EXPECT_THAT(without.frames_after({Right, Enter}),
                ElementsAre("6E 50 84 03 10 00 41 E8", "6E 50 84 03 F1 00 00 48", "6E 50 84 03 F1 00 00 48"));
    EXPECT_EQ(without.file("BENCH.SFD"), stored);
}

TEST(FosScreenE, TheModelChosenDecidesAgain) {
    Bench bench{"iicalign-e"};
    on_sample(bench).edit_model(leaves_values_to_the_monitor);
    // The copy carries the mark as well; the next line removes it from the copy by giving item 25
    // its usual code, 10h + 25 = 29h.
    bench.disk.put("OTHER.SFD", bench.file("BENCH.SFD"));
    bench.edit_model([](SFD& record) { record.ADJ_Data(SFD::kCodeRow, 25) = 0x29; }, "OTHER.SFD");

    bench.choose("   EDIT    ", " MODEL SEL. ").press(Down, Enter);  // the picker lists BENCH, then OTHER
    EXPECT_THAT(bench.row(0), HasSubstr("OTHER.DAT"));
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ");
    // Six preloads prove that the mark was read again from the chosen model and not kept from the
    // first one.
    EXPECT_THAT(bench.frames_after({Enter}), ::testing::SizeIs(6));
}

TEST(FosScreenE, AModeIsItsDifferenceToModeOne) {
    Bench bench{"iicalign-e"};
    on_sample(bench).edit_model([](SFD& record) {
        record.Cal_Mnt(0, 1).set(100);
        record.Cal_Mnt(2, 1).set(-4);
    });
    // Mode 3 is row 2 of the table. Backspace removes the offered number first, and Down moves to
    // item 1, where 100 + (-4) = 96 is shown.
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ").press(Backspace, '3', Enter, Down);
    EXPECT_THAT(bench.row(10), HasSubstr(" 96"));
    // Six steps take 96 to 90. What is stored is 90 - 100 = -10, and the row of mode 1 keeps its
    // 100.
    bench.press(Left, Left, Left, Left, Left, Left, Enter);
    EXPECT_EQ(bench.model().Cal_Mnt(2, 1).get(), -10);
    EXPECT_EQ(bench.model().Cal_Mnt(0, 1).get(), 100);
}

TEST(FosScreenE, AModeOutsideTheTableIsNotWorking) {
    Bench bench{"iicalign-e"};
    on_sample(bench).choose(" DIST. ADJ ", " FOS.  ADJ ");
    // The digits form the number 31; nothing may be sent for it, not even a preload.
    EXPECT_THAT(bench.frames_after({Backspace, '3', '1', Enter}), IsEmpty());
    EXPECT_TRUE(bench.terminal.showed(" This mode is not working. Please check Mode Info. "));
}

// Every value key sends, also where a limit keeps the value; Up and Down send nothing; letters are keys.
TEST(FosScreenE, ValueKeysSendEvenAtALimit) {
    Bench bench{"iicalign-e"};
    on_sample(bench).edit_model([](SFD& record) {
        leaves_values_to_the_monitor(record);
        // 127 is the maximum, so the Right below has no room to step.
        record.Cal_Mnt(0, 0).set(127);
    });
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ").press(Enter);
    // Right sends the unchanged 7Fh, Up and Down add no frame, and 'g' takes the value to 0 and
    // sends that.
    EXPECT_THAT(bench.frames_after({Right, Up, Down, 'g'}),
                ElementsAre("6E 50 84 03 10 00 7F D6", "6E 50 84 03 10 00 00 A9"));
    EXPECT_THAT(bench.row(8), HasSubstr("  0"));
}

// Colour 2 owns rows 3 to 5 of the colour table and SUB 2 in row 7.
TEST(ColorScreensE, AdjustTheRowsOfTheColourAsked) {
    Bench bench{"iicalign-e"};
    on_sample(bench).edit_model([](SFD& record) {
        // Column 0 holds the drive values and column 1 the bias values. Distinct numbers show in
        // the frames which cell each row was taken from.
        record.Color_Data(3, 0) = 0x31;
        record.Color_Data(5, 0) = 0x35;
        record.Color_Data(7, 0) = 0x37;
        record.Color_Data(3, 1) = 0x41;
        record.Color_Data(4, 1) = 0x42;
        record.Color_Data(7, 1) = 0x43;
        // The maximum of item 23 has to admit colour 2, or the screen would leave at once.
        record.ADJ_Data(SFD::kMaximumRow, 23) = 2;
    });
    bench.choose(" COLOR ADJ ", " DRIVE ADJ ");
    // Drive sends rows 3, 5 and 7 of column 0 under the codes 1Fh to 21h; row 4 is not among them.
    EXPECT_THAT(bench.frames_after({Backspace, '2', Enter}),
                ElementsAre("6E 50 84 03 1F 00 31 97", "6E 50 84 03 20 00 35 AC", "6E 50 84 03 21 00 37 AF"));
    EXPECT_THAT(bench.frames_after({Right, Enter}),
                ElementsAre("6E 50 84 03 1F 00 32 94", "6E 50 84 03 FA 00 02 41"));
    // The colour table starts at byte 1013 of the file with two bytes to a row, so row 3, column 0
    // is 1013 + 3 * 2 = 1019.
    EXPECT_EQ(file_bytes(bench, 1013 + 6, 1), "32 ");

    bench.choose(" COLOR ADJ ", " BIAS  ADJ ");
    EXPECT_THAT(bench.frames_after({Backspace, '2', Enter}),
                ElementsAre("6E 50 84 03 22 00 41 DA", "6E 50 84 03 23 00 42 D8", "6E 50 84 03 24 00 43 DE"));
    // The bias screen sends its store command twice, the drive screen once; both name colour 2.
    EXPECT_THAT(bench.frames_after({Right, Enter}),
                ElementsAre("6E 50 84 03 22 00 42 D9", "6E 50 84 03 FA 00 02 41", "6E 50 84 03 FA 00 02 41"));
    // These are (3, 1), (4, 0) and (4, 1): the stepped 42h, the drive value of row 4 at the
    // sample's 80h, and the bias value 42h set above.
    EXPECT_EQ(file_bytes(bench, 1020, 3), "42 80 42 ");
}

TEST(ColorScreensE, AColourThatTheChassisLacksLeavesAtOnce) {
    for (const char color : {'0', '3'}) {
        Bench bench{"iicalign-e"};
        // With a maximum of 5 a colour 3 would be within the record's limit, yet it has to be
        // refused like colour 0.
        on_sample(bench).edit_model([](SFD& record) { record.ADJ_Data(SFD::kMaximumRow, 23) = 5; });
        bench.choose(" COLOR ADJ ", " DRIVE ADJ ");
        EXPECT_THAT(bench.frames_after({Backspace, color, Enter}), IsEmpty()) << color;
        EXPECT_FALSE(bench.find("<< DRIVE ADJUSTMENT >>").has_value()) << color;
    }
}

// Balance and luminance keep their values in the colour table, in the places that the settings dump fills.
TEST(SettingsScreensE, StoreIntoTheColourTable) {
    Bench bench{"iicalign-e"};
    // The program is started first, so that the frames cleared next include those of its start.
    on_sample(bench).start();
    bench.monitor.frames.clear();
    bench.choose(" DIST. ADJ ", "  BALANCE  ");
    EXPECT_THAT(bench.frames(),
                ElementsAre("6E 50 84 03 17 00 80 2E", "6E 50 84 03 18 00 80 21", "6E 50 84 03 19 00 80 20",
                            "6E 50 84 03 1A 00 80 23", "6E 50 84 03 1B 00 80 22"));
    // Up wraps from the first row to the fifth. Left takes its 80h to 7Fh, so only the last of the
    // five bytes below changes.
    bench.press(Up, Left, Enter);  // the sample values stand above the maximum
    EXPECT_EQ(file_bytes(bench, 1035, 5), "80 80 80 80 7F ");

    bench.choose(" COLOR ADJ ", " LUMINANCE ");
    // Down reaches the second value, so the middle byte of the three changes. Luminance stores
    // with a single F1h.
    EXPECT_THAT(bench.frames_after({Down, Left, Enter}),
                ElementsAre("6E 50 84 03 1D 00 7F DB", "6E 50 84 03 F1 00 00 48"));
    EXPECT_EQ(file_bytes(bench, 1029, 3), "80 7F 80 ");
}

// One dialog: its item in the COMMAND pull-down, the one frame it sends, and how long it pauses
// afterwards beyond the common 5 ms.
struct FactoryCase {
    std::string_view item;
    std::string_view frame;
    milliseconds pause;
};

TEST(FactoryDialogsE, SendTheirCodeWithoutWaitingForTheMonitorAndPause) {
    const FactoryCase cases[] = {
        {"    START   ", "6E 50 84 03 FC 00 00 45", 0ms}, {"    EXIT    ", "6E 50 84 03 FD 00 00 44", 100ms},
        {"  FACT._ON  ", "6E 50 84 03 F3 00 00 4A", 0ms}, {"  FACT._OFF ", "6E 50 84 03 F4 00 00 4D", 100ms},
        {" USR MD DEL.", "6E 50 84 03 F7 00 00 4E", 0ms}, {" FCT MD DEL.", "6E 50 84 03 F5 00 00 4C", 0ms},
        {" CUR MD DEL.", "6E 50 84 03 F2 00 00 4B", 0ms},
    };
    for (const FactoryCase& dialog : cases) {
        Bench bench{"iicalign-e"};
        on_sample(bench).choose("  COMMAND  ", dialog.item);
        // Neither key sends a frame, and the dialog is gone afterwards, so it has to be chosen
        // again for the 'y'.
        EXPECT_THAT(bench.frames_after({'x', 'n'}), IsEmpty()) << dialog.item;
        bench.choose("  COMMAND  ", dialog.item);
        EXPECT_THAT(bench.frames_after({'y'}), ElementsAre(dialog.frame)) << dialog.item;
        // Measured from the start of the frame to the moment the bench comes to rest, so the time
        // for sending the frame is included.
        const nanoseconds after_frame = bench.timer.now() - bench.monitor.frames.front().start;
        EXPECT_GE(after_frame, 5ms + dialog.pause) << dialog.item;
        EXPECT_LT(after_frame, 6ms + dialog.pause) << dialog.item;
    }
}

TEST(FactoryDialogsE, RepeatUntilAcknowledged) {
    Bench bench{"iicalign-e"};
    int refusals = 2;
    // Byte 6 is a 00, which leaves the XOR as it is, so refused and accepted frames read the same
    // here. The countdown runs only when that byte comes up.
    bench.monitor.refuses = [&](const IicFrame&, int index) { return index == 6 && refusals-- > 0; };
    on_sample(bench).choose("  EEPROM   ", " ALL  CLEAR ");
    EXPECT_THAT(bench.frames_after({'y'}),
                ElementsAre("6E 50 84 03 EA 00 00 53", "6E 50 84 03 EA 00 00 53", "6E 50 84 03 EA 00 00 53"));
}

// The EDID goes to 0280h in eight frames, 50 ms apart, and comes back in one reply.
TEST(St7Transfers, WriteAndVerifyTheEdid) {
    Bench bench{"iicalign-e"};
    on_sample(bench).choose("  EEPROM   ", " ST7 W_EDID ");
    const std::vector<std::string> frames = bench.frames();
    // Eight writes of 16 bytes cover the 128 bytes from 0280h to 02FFh; then come one request and
    // one reply. The assertion guards the indexing below.
    ASSERT_EQ(frames.size(), 10U);
    EXPECT_THAT(frames[0], ::testing::StartsWith("6E 50 94 03 E8 02 80 00 FF FF FF FF FF FF 00 "));
    // The eighth block starts at 0280h + 7 * 10h = 02F0h.
    EXPECT_THAT(frames[7], ::testing::StartsWith("6E 50 94 03 E8 02 F0 "));
    EXPECT_EQ(frames[8], "6E 50 84 03 E7 02 80 DC");
    EXPECT_THAT(frames[9], ::testing::StartsWith("6F 00 FF FF"));
    EXPECT_THAT(bench.gaps()[0], ::testing::AllOf(::testing::Ge(50ms), ::testing::Le(52ms)));
    // Each pair is the byte sent and the byte read back. A row holds ten pairs, so offset 120
    // stands twelve rows further down, in row 18.
    EXPECT_THAT(bench.row(6), HasSubstr("000  : 00:00 FF:FF FF:FF"));
    EXPECT_THAT(bench.row(18), HasSubstr("120  :"));
    EXPECT_TRUE(bench.find("EDID Write OK !!").has_value());
}

TEST(St7Transfers, WriteAndVerifyTheIdentification) {
    Bench bench{"iicalign-e"};
    // The monitor keeps the identification it had, so the one character changed in the record
    // below is the one byte that differs on reading back.
    bench.monitor.mcu.ignores_writes = true;
    on_sample(bench).edit_model([](SFD& record) { record.MANUFAC_Data(7, SFD::kModel) = 'E'; });
    bench.choose("  EEPROM   ", "  ST7 2AB   ");
    const std::vector<std::string> frames = bench.frames();
    ASSERT_EQ(frames.size(), 3U);
    EXPECT_THAT(frames[0], ::testing::StartsWith("6E 50 94 03 E8 05 F0 42 45 4E 43 48 20 20 20 43 52 54"));
    EXPECT_EQ(frames[1], "6E 50 84 03 E7 05 F0 AB");
    // The receiver refuses the last byte to end the reply. The acknowledged ones are the address
    // and the first 15 of 16 data bytes.
    EXPECT_EQ(bench.monitor.frames.back().acknowledged.back(), false);
    EXPECT_EQ(std::count(bench.monitor.frames.back().acknowledged.begin(),
                         bench.monitor.frames.back().acknowledged.end(), true),
              1 + 15);
    EXPECT_TRUE(bench.find("Error bytes =   1").has_value());
}

void put_mode_geometry(Microcontroller& mcu, int mode, std::initializer_list<Byte> geometry) {
    // A mode takes 15 bytes from 0300h on, with its six geometry values after the first five. Mode
    // 1 starts at 030Fh, so its geometry begins at 0314h.
    mcu.put_eeprom(0x300 + 15 * mode + 5, Bytes(geometry));
}

TEST(St7Transfers, F10TakesTheModesGeometryIntoTheRecord) {
    Bench bench{"iicalign-e"};
    put_mode_geometry(bench.monitor.mcu, 0, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60});
    put_mode_geometry(bench.monitor.mcu, 1, {0x12, 0x1E, 0x30, 0x41, 0x50, 0x5F});
    // Mode 13 is not given any geometry here; its 7 shows whether the import leaves such a row
    // alone.
    on_sample(bench).edit_model([](SFD& record) { record.Cal_Mnt(12, 0).set(7); });
    bench.choose("  EEPROM   ", " ST7 EEP RD1");
    EXPECT_THAT(bench.frames(), ::testing::Contains("6E 50 84 03 EE 03 00 54"));
    const std::vector<std::string> requests = requests_of(bench);
    // Four blocks of 80h bytes cover 0300h to 04FFh. Replies are left out, as they would stand
    // between the requests.
    EXPECT_THAT(requests, ElementsAre("6E 50 84 03 EE 03 00 54", "6E 50 84 03 EE 03 80 D4",
                                      "6E 50 84 03 EE 04 00 53", "6E 50 84 03 EE 04 80 D3"));
    EXPECT_THAT(bench.row(6), HasSubstr("300:"));
    // The first five bytes of the mode come first, then the geometry put in above.
    EXPECT_THAT(bench.row(6), HasSubstr("0103EF3C00102030405060"));
    EXPECT_THAT(bench.row(7), HasSubstr("30F:"));

    bench.press(F10);
    const SFD record = bench.model();
    SFD copy = record;
    for (int item = 0; item < 6; ++item) {
        // Mode 1 is stored as it was read: 10h is 16, 20h is 32, up to 60h, which is 96.
        EXPECT_EQ(copy.Cal_Mnt(0, item).get(), (item + 1) * 16) << item;
    }
    // The second mode is stored as its difference to the first: 12h - 10h = 2, 1Eh - 20h = -2, and
    // 5Fh - 60h = -1.
    const int differences[] = {2, -2, 0, 1, 0, -1};
    for (int item = 0; item < 6; ++item) EXPECT_EQ(copy.Cal_Mnt(1, item).get(), differences[item]) << item;
    EXPECT_EQ(copy.Cal_Mnt(12, 0).get(), 7);
}

// The last two blocks fill the right half, whose first line goes on with the left half's last one.
TEST(St7Transfers, TheModeDumpGoesOnInTheRightHalf) {
    Bench bench{"iicalign-e"};
    bench.monitor.mcu.put_eeprom(0x3FF, Bytes{0x3F, 0xAB});
    bench.monitor.mcu.put_eeprom(0x40E, Bytes{0xCD});
    bench.monitor.mcu.put_eeprom(0x4FE, Bytes{0x12, 0xEF});
    on_sample(bench).choose("  EEPROM   ", " ST7 EEP RD1");
    EXPECT_EQ(bench.row(23).substr(3, 6), "3FF:3F");
    // Four blanks stand for the address and two for the byte already shown on the left, which puts
    // 400h in its proper column.
    EXPECT_EQ(bench.row(7).substr(40, 8), "      AB");
    EXPECT_EQ(bench.row(8).substr(40, 6), "40E:CD");
    // 4FEh is 40Eh + 16 * 15, so it stands 16 rows below row 8, and its two bytes end the dump.
    EXPECT_EQ(bench.row(24).substr(40, 8), "4FE:12EF");
}

TEST(St7Transfers, AnotherKeyImportsNothing) {
    Bench bench{"iicalign-e"};
    on_sample(bench);
    const std::string stored = bench.file("BENCH.SFD");
    // Both dumps are tried with a key other than F10, and a single comparison at the end covers
    // the two.
    bench.choose("  EEPROM   ", " ST7 EEP RD1").press(Enter);
    bench.choose("  EEPROM   ", " ST7 EEP RD2").press(Esc);
    EXPECT_EQ(bench.file("BENCH.SFD"), stored);
}

// The sample monitor's settings, as the record keeps them.
TEST(St7Transfers, F10TakesTheSettingsIntoTheColourTable) {
    Bench bench{"iicalign-e"};
    on_sample(bench).choose("  EEPROM   ", " ST7 EEP RD2");
    const std::vector<std::string> requests = requests_of(bench);
    // Two blocks of 80h bytes cover 0500h to 05FFh.
    EXPECT_THAT(requests, ElementsAre("6E 50 84 03 EE 05 00 52", "6E 50 84 03 EE 05 80 D2"));
    EXPECT_THAT(bench.row(6), HasSubstr("500:"));
    bench.press(F10);
    // The import fills two stretches of the file: 20 bytes from 1013, where the colour table
    // starts, and five from 1035, where the balance screen keeps its values.
    EXPECT_EQ(file_bytes(bench, 1013, 20), "A0 60 80 64 98 80 A4 62 80 66 9C 80 80 70 84 72 C8 5A 40 80 ");
    EXPECT_EQ(file_bytes(bench, 1035, 5), "80 7E 82 90 88 ");
}

// A monitor that does not answer reads FFh everywhere; F10 then keeps the record.
TEST(St7Transfers, F10ImportsNothingFromASilentMonitor) {
    // A second bench with a working monitor supplies the number of frames to compare with.
    Bench answering{"iicalign-e"};
    on_sample(answering).choose("  EEPROM   ", " ST7 EEP RD1");

    Bench bench{"iicalign-e"};
    bench.monitor.wiring = IicMonitor::Wiring::NoMonitor;
    on_sample(bench);
    const std::string stored = bench.file("BENCH.SFD");
    bench.choose("  EEPROM   ", " ST7 EEP RD1");
    // Equal counts show that the dump is not cut short when no reply comes.
    EXPECT_EQ(bench.frames().size(), answering.frames().size());
    EXPECT_THAT(bench.row(6), HasSubstr("FFFFFFFF"));
    bench.press(F10);
    EXPECT_TRUE(bench.terminal.showed(" Data transmission ERROR! Please check your system!"));
    EXPECT_EQ(bench.file("BENCH.SFD"), stored);
}

TEST(St7Routines, RamDataDumpsTwoBlocks) {
    Bench bench{"iicalign-e"};
    bench.monitor.mcu.ram[0x0000] = 0x12;
    bench.monitor.mcu.ram[0x7F00] = 0x34;
    on_sample(bench).call(iicalign_e::st7_ramdata);
    const std::vector<std::string> requests = requests_of(bench);
    // The second block is read from 7F00h, although the screen labels it 080, straight after the
    // 80h bytes of the first.
    EXPECT_THAT(requests, ElementsAre("6E 50 84 03 E6 00 00 5F", "6E 50 84 03 E6 7F 00 20"));
    EXPECT_THAT(bench.row(6), HasSubstr("000:12 00 00"));
    // At 16 bytes a row, 80h bytes take eight rows, so the second block starts in row 6 + 8 = 14.
    EXPECT_THAT(bench.row(14), HasSubstr("080:34 00"));
    EXPECT_THAT(bench.gaps(), ::testing::Each(::testing::Ge(50ms)));
}

TEST(St7Routines, ShortSetAndQuery) {
    Bench bench{"iicalign-e"};
    on_sample(bench).call([](IicStation& station) {
        // Only the low byte of each argument goes out: 112h is sent as 12h and 234h as 34h. These
        // short frames carry no length and no checksum.
        EXPECT_TRUE(iicalign_e::set_usb(station.link, 0x112, 0x234));
        EXPECT_TRUE(iicalign_e::get_usb(station, 0x56));
    });
    EXPECT_THAT(bench.frames(), ElementsAre("6E 0F 12 34", "6E F0 56", ::testing::StartsWith("6F ")));
    EXPECT_THAT(bench.row(10), HasSubstr("Received data is cur:"));
}

// The query waits 10 ms for its reply and 50 ms after it; a silent monitor reads as FFh.
TEST(St7Routines, QueryShowsTheCurrentValueAndTheMaximum) {
    Bench bench{"iicalign-e"};
    bench.monitor.wiring = IicMonitor::Wiring::NoMonitor;
    on_sample(bench).call([](IicStation& station) { iicalign_e::get_usb(station, 0x56); });
    // The read is made although no monitor is there, so it counts as the second frame. The
    // assertion guards the indexing below.
    ASSERT_EQ(bench.monitor.frames.size(), 2U);
    EXPECT_EQ(bench.monitor.frames[0].text(), "6E F0 56");
    EXPECT_EQ(bench.row(10).substr(4, 33), "Received data is cur:255  max:255");
    const nanoseconds to_reply = bench.monitor.frames[1].start - bench.monitor.frames[0].start;
    EXPECT_GE(to_reply, 10ms);
    EXPECT_LT(to_reply, 11ms);
    // Counted from the start of the reply, so the upper limit leaves room for the reply frame
    // itself.
    const nanoseconds after_reply = bench.timer.now() - bench.monitor.frames[1].start;
    EXPECT_GE(after_reply, 50ms);
    EXPECT_LT(after_reply, 53ms);
}

TEST(St7Routines, PresenceIsTakenForGranted) {
    Bench bench{"iicalign-e"};
    bench.monitor.wiring = IicMonitor::Wiring::NoMonitor;
    // The answer is true without a monitor and, as the next check shows, without asking for one.
    on_sample(bench).call([](IicStation& station) { EXPECT_TRUE(iicalign_e::presence_chk(station.link)); });
    EXPECT_THAT(bench.monitor.frames, IsEmpty());
}

TEST(IdentificationEditorE, StopsAtTheTopAndBottomAndStoresOnF10) {
    Bench bench{"iicalign-e"};
    on_sample(bench).choose("   EDIT    ", "  2AB INFO  ");
    // Up on the first entry has to stay there, so X lands at byte 1051. After the two Downs, Y
    // lands at byte 1052, and the two letters behind it keep their old values.
    bench.press(Up, Enter, 'X', Enter, Down, Down, Enter, 'Y', Enter, F10);
    EXPECT_EQ(bench.file("BENCH.SFD").substr(1051, 4), "XYER");
}

TEST(AdjustmentTableE, HasTheHeadersOfTheChassis) {
    Bench bench{"iicalign-e"};
    on_sample(bench).choose("   EDIT    ", " ADJ.  INFO ");
    EXPECT_THAT(bench.row(7), HasSubstr(" HP \xB3 HS \xB3 VS \xB3 VP \xB3PCC"));
    // The literals are split where the text after \xB3 begins with a hexadecimal digit: in
    // "\xB3BRT" the B would be read as part of the escape.
    EXPECT_THAT(bench.row(15), HasSubstr("\xB3"
                                         "BRT \xB3"
                                         "ABL \xB3R_D \xB3"
                                         "B_D"));
    EXPECT_THAT(bench.row(15), HasSubstr("\xB3"
                                         "DEG \xB3    \xB3"));
}

// A model that leaves the values to the monitor: no screen preloads, and none rewrites the model file.
TEST(BarScreensE, LeaveTheRecordAloneWhenTheModelSaysSo) {
    struct Screen {
        std::string_view bar_item;
        std::string_view item;
        bool asks_for_a_colour;
        // The store commands expected for Enter; their number differs from screen to screen.
        std::vector<std::string> on_enter;
    };
    const Screen screens[] = {
        {" DIST. ADJ ", "  BALANCE  ", false, {"6E 50 84 03 F1 00 00 48", "6E 50 84 03 F1 00 00 48"}},
        {" COLOR ADJ ", " DRIVE ADJ ", true, {"6E 50 84 03 FA 00 01 42"}},
        {" COLOR ADJ ", " BIAS  ADJ ", true, {"6E 50 84 03 FA 00 01 42", "6E 50 84 03 FA 00 01 42"}},
        {" COLOR ADJ ", " LUMINANCE ", false, {"6E 50 84 03 F1 00 00 48"}},
    };
    Bench bench{"iicalign-e"};
    on_sample(bench).edit_model(leaves_values_to_the_monitor);
    const std::string stored = bench.file("BENCH.SFD");
    for (const Screen& screen : screens) {
        // Each screen gets a fresh start of the program, and the frames are cleared after it, so
        // that the check for no preload sees this screen alone.
        bench.start();
        bench.monitor.frames.clear();
        bench.choose(screen.bar_item, screen.item);
        // Enter accepts the offered colour 1, which is why the FAh commands above end in 01 before
        // their checksum.
        if (screen.asks_for_a_colour) bench.press(Enter);
        EXPECT_THAT(bench.frames(), IsEmpty()) << screen.item;
        EXPECT_THAT(bench.frames_after({Enter}), ElementsAreArray(screen.on_enter)) << screen.item;
    }
    // One comparison after the loop is enough, as a write by any of the four screens would show
    // here.
    EXPECT_EQ(bench.file("BENCH.SFD"), stored);
}

TEST(IicalignE, Writing2421KeepsTheLegendOfTheMenu) {
    Bench bench{"iicalign-e"};
    on_sample(bench).choose("  EEPROM   ", " 2421 WRITE ");
    // Row 23 has to hold the menu's legend once the write is over.
    EXPECT_THAT(bench.row(23), HasSubstr("Next Menu : "));
}

}  // namespace
}  // namespace crt::bench
