// The routines of the first chassis that no menu reaches, each called on its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "procedures/dumps.h"
#include "procedures/erasing.h"
#include "procedures/geometry.h"
#include "procedures/prompts.h"
#include "procedures/saved_adjustments.h"
#include "procedures/service.h"
#include "procedures/spare_dialogs.h"
#include "procedures/start_up.h"
#include "procedures/transfers.h"
#include "screens/edid_editor.h"
#include "screens/model_tables.h"

namespace crt::iic {
namespace {

using bench::Bench;
using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

// The routine runs on a station of the first chassis, with the sample model loaded, from go() on.
struct OnStation : Bench {
    // The sample model is loaded here and the routine starts with go(), so a test can still change
    // the model or the monitor in between. Routines that take more than the station are wrapped in
    // a lambda.
    explicit OnStation(std::function<void(IicStation&)> routine)
        : Bench{"iicalign-a"}, routine_(std::move(routine)) {
        with_sample_model();
    }

    Bench& go() { return call(routine_); }

    // Measured from start to start, so the time that the first frame itself takes is included. A
    // frame that was never sent makes at() throw and fails the test.
    nanoseconds gap(int from, int to) const {
        const std::vector<bench::IicFrame> sent = monitor.sent();
        return sent.at(to).start - sent.at(from).start;
    }

    std::function<void(IicStation&)> routine_;
};

TEST(WrMode, WritesTheModesOnYAndTheSecondFrameWhateverTheAnswer) {
    OnStation yes{wr_mode};
    yes.go().press('y');
    EXPECT_TRUE(yes.terminal.showed("7 Modes being written now !!"));
    // The third byte less 0x80 counts the bytes between it and the last: 8A stands for ten, from
    // 03 to the sixth 01. The last byte is the XOR of all before it; here the six 01 cancel out,
    // and 6E, 50, 8A, 03, E8, A8 and 6C give 9B. A change to one byte of an expected frame
    // therefore changes its end as well.
    EXPECT_THAT(yes.frames(),
                ElementsAre("6E 50 8A 03 E8 A8 6C 01 01 01 01 01 01 9B", "6E 50 85 03 E8 AE 7B 0A 8F"));
    EXPECT_GE(yes.gap(0, 1), 300ms);

    OnStation no{wr_mode};
    no.go().press('n');
    EXPECT_THAT(no.frames(), ElementsAre("6E 50 85 03 E8 AE 7B 0A 8F"));

    // The whole screen is left in the colours of the last text, the progress line's.
    for (const Point at : {Point{0, 0}, Point{30, 12}, Point{79, 24}}) {
        EXPECT_EQ(yes.cell(at).glyph, ' ');
        EXPECT_EQ(yes.cell(at).attribute, blinking(kRedOnGrey)) << at.x << "," << at.y;
    }
}

TEST(TvMode, EnterSwitchesOnEscOffAndOtherKeysWait) {
    OnStation on{TV_mode};
    on.go();
    // The clock is read after the screen is up and before the x, so the 500 ms are those the
    // ignored key costs before the Enter after it takes effect.
    const nanoseconds before_x = on.timer.now();
    on.press('x', Enter);
    EXPECT_THAT(on.frames(), ElementsAre("6E 50 84 03 66 00 01 DE"));
    EXPECT_GE(on.monitor.sent().at(0).start - before_x, 500ms);

    OnStation off{TV_mode};
    off.go().press(Esc);
    // Only the value differs from the frame for on, 00 instead of 01, and with it the last byte,
    // DF instead of DE.
    EXPECT_THAT(off.frames(), ElementsAre("6E 50 84 03 66 00 00 DF"));
}

TEST(AutoKeyfunc, SendsTheChoiceOfEachRow) {
    OnStation on{auto_keyfunc};
    on.go().press(Right, Left, Down, Right, Esc);
    // Five keys give three frames, each with another code in its fifth byte: E1, 04 and E3.
    EXPECT_THAT(on.frames(),
                ElementsAre("6E 50 84 03 E1 00 01 59", "6E 50 84 03 04 00 00 BD", "6E 50 84 03 E3 00 01 5B"));
}

TEST(SaveColor, StoresColourSettingsAndHorizontalSizeOnY) {
    OnStation yes{save_color};
    yes.go().press('y');
    EXPECT_THAT(yes.frames(),
                ElementsAre("6E 50 84 03 EB 00 01 53", "6E 50 84 03 EC 00 00 55", "6E 50 84 03 EC 00 04 51"));
    // Each of the two pauses is checked by itself, since a long one could hide a missing one in
    // the sum.
    EXPECT_GE(yes.gap(0, 1), 150ms);
    EXPECT_GE(yes.gap(1, 2), 150ms);

    OnStation esc{save_color};
    // Read before the routine starts, so the 765 ms cover the whole run, including the time that
    // the message stays up.
    const nanoseconds before = esc.timer.now();
    esc.go().press(Esc);
    EXPECT_THAT(esc.frames(), IsEmpty());
    EXPECT_TRUE(esc.terminal.showed("Color & SYS data is NOT Saved"));
    EXPECT_GE(esc.timer.now() - before, 765ms);
}

TEST(UserClr, ErasesTheUserModes) {
    OnStation on{user_clr};
    on.go().press('Y');
    EXPECT_THAT(on.frames(), ElementsAre("6E 50 84 03 E4 00 01 5C"));
}

TEST(InitEep, FillsTheChosenPagesWithFf) {
    OnStation third{[](IicStation& station) { init_eep(station, kInitializePages); }};
    third.go().press('3');
    const std::vector<std::string> frames = third.frames();
    // One page is 256 bytes and a frame carries 16 of them, which makes 16 frames at the offsets
    // 00, 10 and so on to F0. The answer a fills four pages, hence 64 frames further down.
    ASSERT_THAT(frames, SizeIs(16));
    EXPECT_EQ(frames.front(), "6E 50 94 03 E8 AC 00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF ED");
    EXPECT_EQ(frames.back(), "6E 50 94 03 E8 AC F0 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 1D");
    // Offset 0x42 lies in the fifth frame, so this also checks that a frame between the first and
    // the last reached the memory.
    EXPECT_EQ(third.monitor.mcu.memories[0xAC][0x42], 0xFF);

    OnStation all{[](IicStation& station) { init_eep(station, kInitializePages); }};
    all.go().press('a');
    EXPECT_THAT(all.frames(), SizeIs(64));

    OnStation none{[](IicStation& station) { init_eep(station, kInitializePages); }};
    none.go().press('x');
    EXPECT_THAT(none.frames(), IsEmpty());
}

// Only the first mode has to be a working one.
TEST(FosDef, SendsTheModesFromTheOneAskedForUpToFourteen) {
    OnStation from_eight{[](IicStation& station) {
        fos_def(station, kModePrompt);
        // Checked inside the lambda, right after the routine: the loop leaves mode_no one past the
        // last mode, 14.
        EXPECT_EQ(station.mode_no, 15);
    }};
    // Backspace removes the number that the prompt offers, so that 8 is not appended to it.
    from_eight.go().press(Backspace, '8', Enter);
    ASSERT_THAT(from_eight.frames(), SizeIs(7));
    // Modes 8 to 14 make seven frames. The seventh byte is the offset of the mode: mode 1 stands
    // at 20 and each further one 10 higher, so mode 8 is at 20 + 7 * 10 = 90, all in hex.
    EXPECT_EQ(from_eight.frames()[0], "6E 50 8E 03 E8 A8 90 30 0B 3C 00 40 40 40 40 40 40 64");
    EXPECT_TRUE(from_eight.terminal.showed(" Data transmission OK! "));
}

TEST(FosDef, FromModeOneAndFromBeyondFourteen) {
    OnStation one{[](IicStation& station) {
        // The prompt offers the current mode_no, so presetting it and pressing Enter starts from
        // that mode.
        station.mode_no = 14;
        fos_def(station, kModePrompt);
    }};
    // Modes count from 1 and their records from 0, so mode 14 is record 13. It is marked as
    // working because the transmission starts with it.
    one.edit_model([](SFD& record) { record.MData(13).Work() = 1; });
    one.go().press(Enter);
    EXPECT_THAT(one.frames(), SizeIs(1));

    OnStation beyond{[](IicStation& station) {
        station.mode_no = 15;
        fos_def(station, kModePrompt);
        // Fifteen is already past the last mode: nothing is sent and the number stays as it was.
        EXPECT_EQ(station.mode_no, 15);
    }};
    beyond.edit_model([](SFD& record) { record.MData(14).Work() = 1; });
    beyond.go().press(Enter);
    EXPECT_THAT(beyond.frames(), IsEmpty());
}

TEST(FosDef, RoundsTheVerticalFrequencyAndSumsTheGeometryToAByte) {
    struct Case {
        float hertz;
        Byte sent;
    };
    // The step up comes slightly before the half: 60.48 still gives 60, while 60.49 already gives
    // 61.
    for (const Case& rounding : {Case{59.94F, 60}, Case{60.48F, 60}, Case{60.50F, 61}, Case{60.49F, 61}}) {
        OnStation on{[](IicStation& station) {
            station.mode_no = 3;
            fos_def(station, kModePrompt);
        }};
        on.edit_model([&](SFD& record) {
            record.MData(2).set_Frequency(Mode_Save::kVertical, rounding.hertz);
            // The two values add up to 260, of which a byte keeps 260 - 256 = 4. That is the value
            // expected in byte 11 of the frame.
            record.Cal_Mnt(0, 0).set(250);
            record.Cal_Mnt(2, 0).set(10);
        });
        on.go().press(Enter);
        // Starting from mode 3 there are twelve modes up to 14, and the first frame is the one for
        // the edited record 2.
        ASSERT_THAT(on.frames(), SizeIs(12));
        const bench::IicFrame frame = on.monitor.sent().front();
        EXPECT_EQ(frame.bytes.at(9), rounding.sent) << rounding.hertz;
        EXPECT_EQ(frame.bytes.at(11), 4);
    }
}

TEST(FosDef, TakesAnyBitPatternAsAFrequency) {
    OnStation on{[](IicStation& station) {
        station.mode_no = 1;
        fos_def(station, kModePrompt);
    }};
    on.edit_model([](SFD& record) {
        // Bytes 2 to 9 hold the two four-byte frequencies, and a float with all bits set is a NaN.
        // C++ defines no result for converting a NaN to an integer, so the routine has to settle
        // the value itself; the frame carries zeros in bytes 7 to 10.
        for (int i = 2; i < 10; ++i) record.MData(0).address_byte(i) = 0xFF;  // two NaNs
    });
    on.go().press(Enter);
    ASSERT_THAT(on.frames(), SizeIs(14));
    EXPECT_EQ(on.frames()[0], "6E 50 8E 03 E8 A8 20 00 00 00 00 40 40 40 40 40 40 D3");
}

TEST(FosDef, StopsAtARefusedByte) {
    OnStation on{[](IicStation& station) { fos_def(station, kModePrompt); }};
    // Refuses byte 8 of the frame for offset 30, the second mode's. The refused byte 1B is still
    // recorded as the last of its frame, and neither the rest of it nor a further mode may follow.
    on.monitor.refuses = [](const bench::IicFrame& frame, int index) {
        return index == 8 && frame.bytes[6] == 0x30;
    };
    on.go().press(Enter);
    EXPECT_THAT(on.frames(), ElementsAre(StartsWith("6E 50 8E 03 E8 A8 20"), "6E 50 8E 03 E8 A8 30 25 1B"));
    EXPECT_TRUE(on.terminal.showed(" Data transmission ERROR! Please check your system!"));
}

TEST(Kx4TwoAb, WritesTheIdentificationVendorFirstAndReadsItBack) {
    OnStation on{kx4_2ab};
    on.go();
    const std::vector<std::string> frames = on.frames();
    // The third frame is the monitor's reply, for frames() lists both directions: one write, one
    // read request, one answer.
    ASSERT_THAT(frames, SizeIs(3));
    // The sixteen bytes from 42 on are ASCII: "BENCH" filled up to eight characters, then "CRT-17"
    // filled up likewise.
    EXPECT_EQ(frames[0], "6E 50 94 03 E8 AC F0 42 45 4E 43 48 20 20 20 43 52 54 2D 31 37 20 20 11");
    EXPECT_EQ(frames[1], "6E 50 84 03 E7 AC F0 02");
    EXPECT_TRUE(on.find("Manufacture ID Write OK !!"));
}

TEST(Kx4TwoAb, CountsTheBytesThatCameBackOtherwise) {
    OnStation on{kx4_2ab};
    // The write has no effect, so the routine reads back what is placed here: the right
    // identification with three characters replaced. The question mark does not occur in it, so
    // each replacement counts as one error.
    on.monitor.mcu.ignores_writes = true;
    for (int i = 0; i < 16; ++i) on.monitor.mcu.memories[0xAC][0xF0 + i] = "BENCH   CRT-17  "[i];
    for (const int differing : {1, 6, 9}) on.monitor.mcu.memories[0xAC][0xF0 + differing] = '?';
    on.go();
    EXPECT_THAT(on.row(14), HasSubstr("Error bytes =   3"));
}

TEST(Dumps, ReadFourBlocksOfTheEepromAndShowThemInTwoHalves) {
    OnStation on{kx4_eeprom1};
    on.monitor.mcu.memories[0xAA][0xF1] = 0x5A;
    on.go();
    EXPECT_THAT(on.frames(),
                ElementsAre("6E 50 84 03 E7 A8 00 F6", StartsWith("6F "), "6E 50 84 03 E7 A8 80 76",
                            StartsWith("6F "), "6E 50 84 03 E7 AA 00 F4", StartsWith("6F "),
                            "6E 50 84 03 E7 AA 80 74", StartsWith("6F ")));
    EXPECT_THAT(on.row(6), HasSubstr("000:"));
    EXPECT_THAT(on.row(6), HasSubstr("100:"));
    EXPECT_THAT(on.row(21), HasSubstr("0F0:"));
    EXPECT_THAT(on.row(21), HasSubstr("1F0:005A"));
}

TEST(Dumps, ReadTheRamInTwoBlocks) {
    OnStation on{[](IicStation& station) { kx4_ramdata(station, {}); }};
    on.go();
    EXPECT_THAT(on.frames(), ElementsAre("6E 50 84 03 E6 00 00 5F", StartsWith("6F "),
                                         "6E 50 84 03 E6 7F 00 20", StartsWith("6F ")));
}

TEST(Ddc2421, WritesTheEdidStraightIntoTheEepromAndShowsItsSum) {
    OnStation on{write_2421};
    on.go();
    // The write goes directly to the DDC memory, so the test looks there and not at frames. These
    // bytes belong to the fixed start of an EDID, 00, six or more FF in between left unchecked,
    // and to the first byte after it.
    EXPECT_EQ(on.monitor.ddc.contents[0], 0x00);
    EXPECT_EQ(on.monitor.ddc.contents[1], 0xFF);
    EXPECT_EQ(on.monitor.ddc.contents[8], 0x08);
    // The 128 bytes of an EDID block add up to a multiple of 256, so a correct sum shows as 00.
    EXPECT_THAT(on.row(20), HasSubstr("chksum = 00"));
}

TEST(Ddc2421, ReadComparesWithTheModel) {
    OnStation same{read_2421};
    const SFD sample = bench::sample_record(kLayout1253);
    // DDC_Data is called on a temporary copy, as sample is const. The copy lives until the end of
    // the statement, so the range stays valid while it is read.
    std::ranges::copy(SFD{sample}.DDC_Data(), same.monitor.ddc.contents.begin());
    same.go();
    EXPECT_THAT(same.row(20), HasSubstr(" O.K "));

    // Nothing was put into this monitor's DDC memory, so it differs from the model.
    OnStation other{read_2421};
    other.go();
    EXPECT_THAT(other.row(20), HasSubstr(" N.G "));
}

TEST(SysInfo, StoresTheTableOnF10AndLeavesItOnEscY) {
    OnStation stored{[](IicStation& station) { sys_info(station, kSystemRows, kEditable); }};
    // The first Enter opens the cell, the two hex digits replace its value and the second Enter
    // accepts it. The model changes with F10.
    stored.go().press(Enter, '7', 'F', Enter, F10);
    EXPECT_EQ(stored.model().Sys_Data(0, 0), 0x7F);

    OnStation left{[](IicStation& station) { sys_info(station, kSystemRows, kEditable); }};
    // Answering n returns to the table, and it takes a second Esc with y to leave. The accepted 7F
    // is then dropped and the model keeps 00.
    left.go().press(Enter, '7', 'F', Enter, Esc, 'n');
    EXPECT_FALSE(left.ended());
    left.press(Esc, 'y');
    EXPECT_TRUE(left.ended());
    EXPECT_EQ(left.model().Sys_Data(0, 0), 0x00);
}

struct Placed {
    Point at;
    std::string_view text;
};

// A table screen: where its grid, texts and first cell stand, and where the green cursor goes after each key.
struct TableScreen {
    const char* name;
    std::function<void(IicStation&)> routine;
    Point grid_corner;
    Point grid_end;
    std::vector<Placed> texts;  // in yellow on blue
    Point first_cell;
    // Keys to press and the cell the cursor must then stand on. Each entry continues from where
    // the one before it ended, so their order matters.
    std::vector<std::pair<std::vector<KeyWord>, Point>> moves;
};

bool is_green(const Bench& bench, Point cell) {
    // A cell is at least two columns wide, and both columns must carry the cursor's colour.
    return bench.cell(cell).attribute.background == Color::Green &&
           bench.cell(cell.right(1)).attribute.background == Color::Green;
}

TEST(TableScreens, StandWhereTheyShouldAndMoveTheCursorByTheirRules) {
    // The adjustment table wraps sideways but stops at its first and last row, while the others
    // here wrap in both directions. Its rows stand in groups with headings between them, so three
    // Downs from row 7 reach row 14 and five more reach 23.
    const std::vector<TableScreen> screens{
        {"adj_info",
         [](IicStation& station) { adj_info(station, adjustment_table_39(), kEditable); },
         {2, 4},
         {76, 24},
         {{{3, 7}, " VCP "},
          {{3, 8}, " MAXMSB "},
          {{12, 5}, " HP"},
          {{72, 5}, "CON"},
          {{12, 12}, "BRT"},
          {{12, 19}, "HSp"}},
         {13, 7},
         {{{Left}, {73, 7}},
          {{Right}, {13, 7}},
          {{Up}, {13, 7}},  // the first row stops it
          {{Down, Down, Down}, {13, 14}},
          {{Down, Down, Down, Down, Down}, {13, 23}},
          {{Down}, {13, 23}}}},  // and so does the last
        {"kx4_2ab_info",
         [](IicStation& station) { kx4_2ab_info(station, Edge::Wrap, kEditable); },
         {9, 9},
         {60, 14},
         {{{21, 10}, "   Manufacture ID String    "}, {{10, 12}, " Vendor "}, {{10, 13}, " Model "}},
         {22, 12},
         {{{Up}, {22, 13}}, {{Down}, {22, 12}}, {{Left}, {57, 12}}, {{Right}, {22, 12}}}},
        {"sys_info",
         [](IicStation& station) { sys_info(station, kSystemRows, kEditable); },
         {9, 7},
         {50, 19},
         {{{24, 8}, " ADDR_H "}, {{42, 8}, "  DATA  "}, {{11, 10}, " Signature "}, {{11, 18}, " OPTION "}},
         {27, 10},
         {{{Up}, {27, 18}}, {{Left}, {45, 18}}, {{Right}, {27, 18}}, {{Down}, {27, 10}}}},
        {"color_info",
         [](IicStation& station) { color_info(station, kColorRows); },
         {9, 5},
         {41, 22},
         {{{10, 6}, "   ITEM "}, {{24, 6}, " DRIVE"}, {{11, 8}, " Red-1 "}, {{11, 21}, " ABL"}},
         {27, 8},
         {{{Up}, {27, 21}}, {{Right}, {36, 21}}, {{Right}, {27, 21}}, {{Down}, {27, 8}}}},
    };
    for (const TableScreen& screen : screens) {
        OnStation on{screen.routine};
        on.go();
        // In code page 437, DA is the upper left corner of a single-line frame and D9 the lower
        // right one.
        EXPECT_EQ(on.cell(screen.grid_corner).glyph, '\xDA') << screen.name;
        EXPECT_EQ(on.cell(screen.grid_end).glyph, '\xD9') << screen.name;
        for (const Placed& text : screen.texts) {
            EXPECT_EQ(on.find(text.text), text.at) << screen.name << " " << text.text;
            EXPECT_EQ(on.cell(text.at.right(1)).attribute, kYellowOnBlue) << screen.name << " " << text.text;
        }
        EXPECT_TRUE(is_green(on, screen.first_cell)) << screen.name;
        EXPECT_EQ(on.cell(screen.first_cell).attribute.foreground, Color::White) << screen.name;
        Point cursor = screen.first_cell;
        for (const auto& [keys, next] : screen.moves) {
            for (const KeyWord key : keys) on.press(key);
            EXPECT_TRUE(is_green(on, next)) << screen.name << " " << next.x << "," << next.y;
            // A key that the edge stops leaves the cursor on the same cell, which must then stay
            // green; the old cell turns blue only after a real move.
            if (next != cursor) {
                EXPECT_EQ(on.cell(cursor).attribute.background, Color::Blue) << screen.name;
            }
            cursor = next;
        }
    }
}

TEST(AdjInfo, BeepsOnAnEditKeepsItThroughANoAndStoresOnF10) {
    OnStation on{[](IicStation& station) { adj_info(station, adjustment_table_39(), kEditable); }};
    // A value that no key here touches; it has to come through the storing unchanged.
    on.edit_model([](SFD& record) { record.ADJ_Data(0, 39) = 0x39; });
    const std::string covered = on.go().row(24);
    on.press(Right, Enter, 'a', 'b', Enter);
    // Small letters are shown as capitals, and accepting the edit rings the bell once.
    EXPECT_EQ(on.row(7).substr(18, 2), "AB");
    EXPECT_EQ(on.terminal.bells(), 1);
    on.press(Esc);
    EXPECT_EQ(on.find(" Don't save and Exit ? : ( Y / N )  "), (Point{21, 18}));
    // The n takes the question away and leaves the edit in the table, so that F10 can still store
    // it.
    on.press('n');
    EXPECT_EQ(on.row(7).substr(18, 2), "AB");
    on.press(F10);
    EXPECT_EQ(on.model().ADJ_Data(0, 1), 0xAB);
    EXPECT_EQ(on.model().ADJ_Data(0, 39), 0x39);
}

TEST(EdidInfo, ShowsTheChecksumFromTheStartWrapsOnItsRowAndUndoesATypedChecksum) {
    OnStation on{[](IicStation& station) { edid_info(station, EdidScreen{}); }};
    on.edit_model([](SFD& record) {
        std::ranges::fill(record.DDC_Data(), 0);
        // With 0x10 as the one other nonzero byte, the right checksum is 0x100 - 0x10 = 0xF0. The
        // screen must show it from the start in place of the stored 0x55.
        record.DDC_Data()[0] = 0x10;
        record.DDC_Data()[127] = 0x55;  // wrong
    });
    on.go().press('x', 'x');
    EXPECT_EQ(on.find("EDID"), (Point{7, 5}));
    EXPECT_EQ(on.row(5).substr(72, 2), " F");
    EXPECT_EQ(on.row(21).substr(7, 3), " 7 ");
    EXPECT_EQ(on.row(7).substr(13, 2), "10");
    EXPECT_EQ(on.row(21).substr(73, 2), "F0");
    EXPECT_TRUE(is_green(on, {13, 7}));

    // Left and Right wrap within their row, and Up and Down within their column. The last move
    // leaves the cursor on the checksum, which the edit below relies on.
    for (const auto& [key, next] : {std::pair{Up, Point{13, 21}},
                                    {Left, {73, 21}},
                                    {Right, {13, 21}},
                                    {Left, {73, 21}},
                                    {Down, {73, 7}},
                                    {Up, {73, 21}}}) {
        on.press(key);
        EXPECT_TRUE(is_green(on, next)) << next.x << "," << next.y;
    }
    // The typed 12 is accepted with a beep, but the checksum is worked out again from the other
    // bytes and returns to F0. F10 then stores that value.
    on.press(Enter, '1', '2', Enter);
    EXPECT_EQ(on.row(21).substr(73, 2), "F0");
    EXPECT_EQ(on.terminal.bells(), 1);
    on.press(F10);
    EXPECT_EQ(on.model().DDC_Data()[127], 0xF0);
    EXPECT_EQ(on.model().DDC_Data()[0], 0x10);
}

}  // namespace
}  // namespace crt::iic
