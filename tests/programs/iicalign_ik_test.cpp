// iicalign-i and iicalign-k through their menus: every value goes into the monitor as a memory write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "programs/iicalign_i.h"
#include "variants/iicalign-ik/data_screens.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The sample model, with every system row r at 20h r holding 30h + r and every colour row r at 40h r holding
// 50h + r. The items have their addresses at 10h + item, 00h.
struct MemoryWrite : ::testing::TestWithParam<std::string_view> {
    // Address low byte and data differ from row to row, so a frame by itself tells which row it
    // came from: system row 5 must appear as 20 05 35, colour row 7 as 40 07 57.
    MemoryWrite() {
        bench.with_sample_model().edit_model([](SFD& record) {
            for (int row = 0; row < 15; ++row) {
                record.Sys_Data(row, 0) = 0x20;
                record.Sys_Data(row, 1) = low_byte(row);
                record.Sys_Data(row, 2) = low_byte(0x30 + row);
                record.Color_Data(row, 0) = 0x40;
                record.Color_Data(row, 1) = low_byte(row);
                record.Color_Data(row, 2) = low_byte(0x50 + row);
            }
        });
    }

    bool is_k() const { return GetParam() == "iicalign-k"; }
    void forget_frames() { bench.monitor.frames.clear(); }
    std::vector<std::string> frames() const { return bench.frames(); }
    // Measured from start to start, so the result holds the sending time of frame `from` as well
    // as the wait after it; the upper bounds in the tests leave 2 ms for that. Indices are
    // zero-based and count from the last forget_frames(), and at() throws when a frame is missing.
    nanoseconds gap(int from, int to) const {
        const std::vector<IicFrame> sent = bench.monitor.sent();
        return sent.at(to).start - sent.at(from).start;
    }

    // The default initializer runs before the constructor body, so the bench already stands for
    // the chassis under test when the model is edited.
    Bench bench{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(BothChassis, MemoryWrite, ::testing::Values("iicalign-i", "iicalign-k"));

// The typed mode is one-based and the record's row zero-based: mode 1 reads and stores Cal_Mnt(0,
// ...). A frame ends in the XOR of the bytes before it, so 6E 03 04 B1 10 00 40 gives 88.
TEST_P(MemoryWrite, FosSendsTheModeBeforeItsBoxAndStoresItAtEveryPlaceOnEnter) {
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ").press(Backspace, '1', Enter);
    EXPECT_THAT(frames(),
                ElementsAre("6E 03 04 B1 10 00 40 88", "6E 03 04 B1 11 00 40 89", "6E 03 04 B1 12 00 40 8A",
                            "6E 03 04 B1 13 00 40 8B", "6E 03 04 B1 14 00 40 8C", "6E 03 04 B1 15 00 40 8D"));
    EXPECT_GE(gap(0, 1), 60ms);
    EXPECT_TRUE(bench.find("<< FOS  ADJUSTMENT >>"));

    forget_frames();
    // Right takes the first value from 40h to 41h. Down and Up move between the items without
    // sending, hence one frame for three keys.
    bench.press(Right, Down, Up);
    EXPECT_THAT(frames(), ElementsAre("6E 03 04 B1 10 00 41 89"));

    forget_frames();
    bench.press(Enter);
    // The length byte counts from B1 to the last data byte: 07 is B1, two address bytes and four
    // of data, 09 the same with six of data. The geometry lies right behind the timing, 20h + 4 =
    // 24h, and has the adjusted 41h first; the copy repeats its six values at 00 00.
    const std::string timing = "6E 03 07 B1 A8 20 17 69 00 C1 EC";
    const std::string geometry = "6E 03 09 B1 A8 24 41 40 40 40 40 40 58";
    const std::string copy = "6E 03 09 B1 00 00 41 40 40 40 40 40 D4";
    EXPECT_THAT(frames(), ElementsAre(timing, timing, timing, geometry, geometry, copy, copy));
    // gap(0, 1) is the pause between two repeats of the timing, gap(2, 3) the one between the last
    // timing frame and the first geometry frame.
    EXPECT_GE(gap(0, 1), is_k() ? 200ms : 50ms);
    EXPECT_LT(gap(0, 1), is_k() ? 202ms : 52ms);
    EXPECT_GE(gap(2, 3), is_k() ? 250ms : 150ms);
    EXPECT_LT(gap(2, 3), is_k() ? 252ms : 152ms);
    EXPECT_EQ(bench.model().Cal_Mnt(0, 0).get(), 65);
}

TEST_P(MemoryWrite, FosRefusesModesBeyondTheTableAndEscStoresNothing) {
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ").press(Backspace, '3', '1', Enter);
    EXPECT_TRUE(bench.terminal.showed(" This mode is not working. Please check Mode Info. "));
    EXPECT_THAT(frames(), IsEmpty());

    // Seven frames are the six that open the box and one for PgUp. The changed value has reached
    // the monitor, yet Esc leaves the record's row for mode 2 at 0.
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ").press(Backspace, Backspace, '2', Enter, PgUp, Esc);
    EXPECT_THAT(frames(), SizeIs(7));
    EXPECT_EQ(bench.model().Cal_Mnt(1, 0).get(), 0);
}

TEST_P(MemoryWrite, ColorTakesSetOneOrTwoOnly) {
    // Set 3 is refused although the record has rows for it, which a store of set 1 fills, as the
    // next test shows.
    for (const char set : {'0', '3', '9'}) {
        bench.choose(" COLOR ADJ ", " COLOR ADJ ").press(Backspace, set, Enter);
        EXPECT_FALSE(bench.find("<< COLOR ADJUSTMENT >>")) << set;
    }
    EXPECT_THAT(frames(), IsEmpty());
}

// Colour rows go three to a set: 0 to 2, 3 to 5, 6 to 8. Storing set 1 writes its values to rows 6
// to 8, then to rows 0 to 2, and last row 9 by itself. On opening, iicalign-i sends row 9 with bit
// 7 set, 59h | 80h = D9h, but it stores the plain 59h.
TEST_P(MemoryWrite, ColorSetOneGoesToTheThirdSetToo) {
    bench.choose(" COLOR ADJ ", " COLOR ADJ ").press(Backspace, '1', Enter);
    EXPECT_THAT(frames(),
                ElementsAre("6E 03 04 B1 17 00 50 9F", "6E 03 04 B1 18 00 51 91", "6E 03 04 B1 19 00 52 93",
                            is_k() ? "6E 03 04 B1 1A 00 59 9B" : "6E 03 04 B1 1A 00 D9 1B"));
    bench.press(Right);
    forget_frames();
    const nanoseconds before = bench.timer.now();
    bench.press(Enter);
    std::vector<std::string> store{"6E 03 06 B1 40 06 51 51 52 CE", "6E 03 06 B1 40 00 51 51 52 C8",
                                   "6E 03 04 B1 40 09 59 C8"};
    // The extra start command shifts the indices on iicalign-i: gap(0, 1) below runs from that
    // command to the first block there, but from the first block to the second on iicalign-k.
    if (!is_k()) store.insert(store.begin(), "6E 03 01 A6 CA");
    EXPECT_THAT(frames(), ElementsAreArray(store));
    EXPECT_GE(bench.monitor.sent().front().start - before, 50ms);
    EXPECT_GE(gap(0, 1), is_k() ? 100ms : 10ms + 50ms);
    EXPECT_GE(bench.timer.now() - bench.monitor.sent().back().start, is_k() ? 20ms + 100ms : 20ms + 300ms);
    SFD model = bench.model();
    // Row 7 began at 57h and now has the second value of set 1, so the third set takes more than
    // the adjusted item. Row 3 keeps its 53h: set 2 is left alone.
    EXPECT_EQ(model.Color_Data(0, 2), 0x51);
    EXPECT_EQ(model.Color_Data(6, 2), 0x51);
    EXPECT_EQ(model.Color_Data(7, 2), 0x51);
    EXPECT_EQ(model.Color_Data(3, 2), 0x53);
}

TEST_P(MemoryWrite, TiltStoresAtTheTiltRowOfTheChassis) {
    bench.choose(" DIST. ADJ ", " TILT  ADJ ").press(Right);
    // Both chassis send the live value to 16 00; what differs is the row it is read from and
    // stored in. Right adds one to 30h + row, so row 5 ends at 36h and row 6 at 37h.
    const int row = is_k() ? 5 : 6;
    if (is_k()) {
        EXPECT_THAT(frames(), ElementsAre("6E 03 04 B1 16 00 35 FB", "6E 03 04 B1 16 00 36 F8"));
    } else {
        EXPECT_THAT(frames(), ElementsAre("6E 03 04 B1 16 00 36 F8", "6E 03 04 B1 16 00 37 F9"));
    }
    forget_frames();
    bench.press(Enter);
    EXPECT_THAT(frames(), ElementsAre(is_k() ? "6E 03 04 B1 20 05 36 CB" : "6E 03 04 B1 20 06 37 C9"));
    EXPECT_EQ(bench.model().Sys_Data(row, 2), 0x31 + row);
}

TEST_P(MemoryWrite, AblStoresInsideThePresetMode) {
    bench.choose(" COLOR ADJ ", " ABL   ADJ ");
    EXPECT_THAT(frames(), ElementsAre(is_k() ? "6E 03 04 B1 1B 00 5B 98" : "6E 03 04 B1 1C 00 5D 99"));
    EXPECT_TRUE(bench.find("<< ABL ADJUST >>"));
    forget_frames();
    // Enter stores even an unchanged value. The row is 0Bh on iicalign-k and 0Dh on iicalign-i,
    // and the write must stand between the A6 and 5A commands.
    bench.press(Enter);
    EXPECT_THAT(frames(),
                ElementsAre("6E 03 01 A6 CA", is_k() ? "6E 03 04 B1 40 0B 5B C8" : "6E 03 04 B1 40 0D 5D C8",
                            "6E 03 01 5A 36"));
}

TEST_P(MemoryWrite, AdjustStartWritesEverySystemRowThenTheStart) {
    // Enter must not pass for a yes: after it and 'n' no frame has gone out.
    bench.choose("  COMMAND  ", "    START   ").press(Enter, 'n');
    EXPECT_THAT(frames(), IsEmpty());
    bench.choose("  COMMAND  ", "    START   ").press('y');
    std::vector<std::string> expected;
    // The checksum is C8 for each of these rows because the row number cancels out: r XOR (30h +
    // r) is 30h for r from 0 to 8. Row 8 is dropped again for iicalign-k, which stops at row 7.
    for (const char* row : {"20 00 30", "20 01 31", "20 02 32", "20 03 33", "20 04 34", "20 05 35",
                            "20 06 36", "20 07 37", "20 08 38"}) {
        expected.push_back(std::string{"6E 03 04 B1 "} + row + " C8");
    }
    if (is_k()) expected.pop_back();
    expected.push_back("6E 03 01 A6 CA");
    EXPECT_THAT(frames(), ElementsAreArray(expected));
}

TEST_P(MemoryWrite, FactoryDeleteClearsTheFirstSevenTimingsOnlyOnK) {
    bench.choose("  COMMAND  ", " FACT  DEL. ").press('Y');
    std::vector<std::string> expected{"6E 03 01 A6 CA"};
    if (is_k()) {
        // The cleared blocks lie 10h apart, from A8 20, where mode 1 has its timing, to A8 80, and
        // each gets four zero bytes.
        for (const char* clear :
             {"A8 20 00 00 00 00 53", "A8 30 00 00 00 00 43", "A8 40 00 00 00 00 33", "A8 50 00 00 00 00 23",
              "A8 60 00 00 00 00 13", "A8 70 00 00 00 00 03", "A8 80 00 00 00 00 F3"}) {
            expected.push_back(std::string{"6E 03 07 B1 "} + clear);
        }
    }
    for (const char* frame : {"6E 03 04 B1 20 01 00 F9", "6E 03 04 B1 20 02 00 FA", "6E 03 01 5A 36"}) {
        expected.push_back(frame);
    }
    EXPECT_THAT(frames(), ElementsAreArray(expected));
    if (is_k()) {
        // Each clear and its 200 ms more; the pointer follows the last clear at once.
        for (const int clear : {1, 7}) {
            EXPECT_GE(gap(clear, clear + 1), 400ms) << clear;
            EXPECT_LT(gap(clear, clear + 1), 402ms) << clear;
        }
    }
    // The start command's own 10 ms, then 100 ms.
    EXPECT_GE(gap(0, 1), 110ms);
    EXPECT_LT(gap(0, 1), 112ms);
    EXPECT_TRUE(bench.terminal.showed("All Factory Modes were deleted !!"));
}

TEST_P(MemoryWrite, ResultLinesGiveWayToTheErrorWhenNoMonitorAnswers) {
    struct Dialog {
        std::string_view bar;
        std::string_view item;
        std::string_view result;
    };
    for (const Dialog dialog :
         {Dialog{"  COMMAND  ", " USER  DEL. ", "All User Modes were deleted !!"},
          Dialog{"  COMMAND  ", " FACT  DEL. ", "All Factory Modes were deleted !!"},
          Dialog{"  EEPROM   ", " EEPROM CLEAR ", " All data in EEPROM erased !!!!"},
          Dialog{"  EEPROM   ", "  2AB  WRITE  ", "DDC2AB DATAs are all transfered !!  "}}) {
        // Each dialog runs on two fresh benches. The one with a monitor proves that the result
        // text can be seen at all; without it, the text's absence on the other would prove
        // nothing.
        Bench absent{GetParam()};
        absent.monitor.wiring = IicMonitor::Wiring::NoMonitor;
        absent.with_sample_model().choose(dialog.bar, dialog.item).press('y');
        EXPECT_FALSE(absent.terminal.showed(dialog.result)) << dialog.item;
        EXPECT_TRUE(absent.terminal.showed(" Data transmission ERROR! Please check your system!"))
            << dialog.item;

        Bench present{GetParam()};
        present.with_sample_model().choose(dialog.bar, dialog.item).press('y');
        EXPECT_TRUE(present.terminal.showed(dialog.result)) << dialog.item;
    }
}

TEST_P(MemoryWrite, UserDeleteAcceptsAMonitorThatHearsOnlySomeFrames) {
    // Frames with an index above 0 are refused, so one accepted frame is enough for the success
    // line, unlike the test above, where no monitor is wired.
    bench.monitor.refuses = [](const IicFrame&, int index) { return index > 0; };
    bench.choose("  COMMAND  ", " USER  DEL. ").press('y');
    EXPECT_TRUE(bench.terminal.showed("All User Modes were deleted !!"));
}

TEST_P(MemoryWrite, TwoAbWriteSendsTheEdidByteByByteAndTheFourEntries) {
    bench.edit_model([](SFD& record) {
        for (int entry = 0; entry < 4; ++entry) {
            const ABD abd = record.ABData(entry);
            abd.address_byte(0) = 0x30;
            abd.address_byte(1) = low_byte(entry);
            // Five characters go into the record but the frame carries four, 57 58 59 5A: the V
            // must not be sent.
            std::ranges::copy(std::string_view{"WXYZV"}, abd.DATA().begin());
        }
    });
    bench.choose("  EEPROM   ", "  2AB  WRITE  ");
    EXPECT_THAT(bench.row(23), HasSubstr("Run : "));
    const nanoseconds before = bench.timer.now();
    bench.press('y');
    const std::vector<std::string> sent = frames();
    // The sum gives the indices used below: one frame ahead, the EDID bytes at 1 to 128, the
    // entries at 129 to 132, the closing command at 133.
    ASSERT_THAT(sent, SizeIs(1 + 128 + 4 + 1));
    EXPECT_EQ(sent[1], "6E 03 04 B1 04 00 00 DC");
    EXPECT_EQ(sent[129], "6E 03 07 B1 30 00 57 58 59 5A E7");
    EXPECT_EQ(sent[133], "6E 03 01 5A 36");
    EXPECT_GE(bench.timer.now() - before, 7100ms + 1000ms);
    EXPECT_TRUE(bench.terminal.showed("Now DDC2AB DATAs are transferring !!"));
    EXPECT_TRUE(bench.terminal.showed("DDC2AB DATAs are all transfered !!  "));
}

}  // namespace
}  // namespace crt::bench
