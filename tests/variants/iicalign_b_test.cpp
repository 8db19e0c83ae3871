// The routines of iicalign-b that no menu reaches, and its extensions, each called on its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "variants/iicalign-b/adjustments.h"
#include "variants/iicalign-b/data_screens.h"
#include "variants/iicalign-b/extensions.h"

namespace crt::iicalign_b {
namespace {

using bench::Bench;
using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// A bench that holds its routine back until go(), so that a test can still change the model record
// or the monitor after construction. go() returns the bench, which lets key presses be chained to
// it.
struct OnStation : Bench {
    explicit OnStation(std::function<void(IicStation&)> routine)
        : Bench{"iicalign-b"}, routine_(std::move(routine)) {
        with_sample_model();
    }
    Bench& go() { return call(routine_); }
    std::function<void(IicStation&)> routine_;
};

// The size-maximum screen was left on its last row, V-SIZE MAX, which is this screen's second.
TEST(VsmaxAdj, OpensOnItsOwnRowOfTheItemLastSelected) {
    OnStation bench{[](IicStation& station) {
        station.items.adjport[7] = station.items.adjportold[7] = 3;
        vsmax_adj(station);
    }};
    bench.edit_model([](SFD& record) { record.system_data(9).set(0x30); });
    bench.go();
    // The last byte is the exclusive or of those before it: 6E, 50, 84, 03, 1F, 00 and 30 give 96.
    // The low bits of 84h count the four bytes between it and that check byte.
    EXPECT_THAT(bench.frames(), ElementsAre("6E 50 84 03 1F 00 30 96"));
    EXPECT_EQ(bench.cell({37, 10}).attribute, blinking(kWhiteOnBlue));
    EXPECT_EQ(bench.cell({37, 8}).attribute, kGreyOnBlue);

    // Drops the frame sent on opening, so that the next comparison covers only what the two keys
    // cause.
    bench.monitor.frames.clear();
    bench.press(Right, Enter);
    // Right sends the new value 31h at once. Enter then stores it: a write to AC C1, a read
    // request for the same place, and the monitor's answer, which has to match.
    EXPECT_THAT(bench.frames(),
                ElementsAre("6E 50 84 03 1F 00 30 96", "6E 50 84 03 1F 00 31 97",
                            "6E 50 85 03 E8 AC C1 31 0C", "6E 50 84 03 E7 AC C1 33", "6F 31"));
    EXPECT_EQ(bench.model().system_data(9).get(), 0x31);
}

// Each failed read-back waits for a key of its own; the sixth failure is the last.
TEST(WriteEep, TriesSixTimesAtMost) {
    OnStation bench{[](IicStation& station) { write_EEP(station, eeprom(2, 0x88), 0x40); }};
    // The memory keeps its old contents, so the read-back differs from 40h on every try.
    bench.monitor.mcu.ignores_writes = true;
    bench.go();
    EXPECT_THAT(bench.row(15), HasSubstr("Error"));
    bench.press(Right, Right, Right, Right);
    // The first try runs in go() and each of the four keys starts another, which makes five tries
    // of three frames: write, read request, answer.
    EXPECT_THAT(bench.frames(), SizeIs(5 * 3));
    // This key starts the sixth try. That one fails and waits as well, so the routine ends only on
    // Esc, and the count stops at 18 frames.
    bench.press(F1);
    EXPECT_FALSE(bench.ended());
    bench.press(Esc);
    EXPECT_TRUE(bench.ended());
    EXPECT_THAT(bench.frames(), SizeIs(6 * 3));
}

TEST(WriteEep, WritesOnceWhenTheReadBackMatches) {
    // Only the low byte of 140h is written and compared: 40h goes out, 40h comes back, and the
    // routine ends without a key.
    OnStation bench{[](IicStation& station) { write_EEP(station, eeprom(2, 0x88), 0x140); }};
    bench.go();
    EXPECT_TRUE(bench.ended());
    EXPECT_THAT(bench.frames(),
                ElementsAre("6E 50 85 03 E8 AC 88 40 34", "6E 50 84 03 E7 AC 88 7A", "6F 40"));
}

TEST(ReadEms, ShowsTheStatusBitsAndTheSignedReadingsUntilAKey) {
    OnStation bench{read_ems};
    std::array<Byte, 0x10000>& ram = bench.monitor.mcu.ram;
    // 25h is 100101 in binary, the six digits expected on row 14. The other three bytes are read
    // as signed: F6h is 246 - 256 = -10, and 80h is -128.
    ram[0x02B6] = 0x25;
    ram[0x0291] = 0xF6;
    ram[0x0296] = 0x05;
    ram[0x029B] = 0x80;
    bench.go();
    EXPECT_EQ(bench.row(14).substr(55, 6), "100101");
    EXPECT_EQ(bench.row(15).substr(56, 4), " -10");
    EXPECT_EQ(bench.row(16).substr(56, 4), "   5");
    EXPECT_EQ(bench.row(17).substr(56, 4), "-128");
    EXPECT_EQ(bench.frames().at(0), "6E 50 84 03 E6 82 B6 6B");

    // 50 ms before each answer; then 50 ms after a status, 100 ms after a reading.
    const std::vector<bench::IicFrame> sent = bench.monitor.sent();
    // Requests and answers alternate, so two frames on is the next request. The cast to whole
    // milliseconds drops the short bus time of the frames, which would otherwise spoil the exact
    // comparisons.
    const auto gap = [&](int from) {
        return std::chrono::duration_cast<milliseconds>(sent.at(from + 2).start - sent.at(from).start);
    };
    EXPECT_EQ(gap(0), 100ms);
    EXPECT_EQ(gap(4), 100ms);
    // Frame 6 asks for the first signed reading: 50 ms before its answer and 100 ms after it.
    EXPECT_EQ(gap(6), 150ms);
    bench.press(Esc);
    EXPECT_TRUE(bench.ended());
}

TEST(OsdbrtInfo, ShowsTheValueAfterAKeyAndStoresOnF10) {
    OnStation bench{osdbrt_info};
    bench.edit_model([](SFD& record) { record.MANUFAC_Data(0, SFD::kVendor) = 0x4C; });
    bench.go();
    EXPECT_THAT(bench.row(8), HasSubstr("OSD bright :   "));
    bench.press('x');
    EXPECT_THAT(bench.row(8), HasSubstr("OSD bright :  4c"));
    // The first Enter opens the field, the digits a and b make ABh, and the second Enter closes
    // it; the record gets the value with F10.
    bench.press(Enter, 'a', 'b', Enter, F10);
    EXPECT_TRUE(bench.ended());
    EXPECT_EQ(bench.model().MANUFAC_Data(0, SFD::kVendor), 0xAB);
}

TEST(OsdbrtInfo, LeavesTheRecordOnEscAndY) {
    OnStation bench{osdbrt_info};
    bench.go().press('x', Enter, '1', Enter, Esc, 'y');
    EXPECT_TRUE(bench.ended());
    // The sample model holds 'B' here, and the 1 typed above must not reach it.
    EXPECT_EQ(bench.model().MANUFAC_Data(0, SFD::kVendor), 'B');
}

TEST(OptionDisp, ShowsTheMeaningOfEachBit) {
    // 5Ah is 01011010 in binary. The last three rows stand for bits 0, 1 and 0, hence Disable,
    // Enable, Disable.
    OnStation bench{[](IicStation& station) { option_disp(station.console, 0x5A); }};
    bench.go();
    std::vector<std::string> shown;
    for (int row = 9; row <= 16; ++row) shown.push_back(bench.row(row).substr(34, 7));
    EXPECT_THAT(shown, ElementsAre("***    ", "H+V    ", "160    ", "115K   ", "       ", "Disable",
                                   "Enable ", "Disable"));
}

// Rows 0 and 2 of the record are shown; row 1 goes through.
TEST(AdjInfo, EditsTheCodesAndMaximaOfAll36Items) {
    OnStation bench{adj_info};
    // A marker in the row that is not shown; it must still be there after F10 has stored the
    // record.
    bench.edit_model([](SFD& record) { record.ADJ_Data(1, 15) = 0x99; });
    // Ends on the maximum of item 15, which is row 2, column 15 of the record, as the check after
    // F10 confirms.
    bench.go().press(Down, Down, Down, Right, Right, Right);
    EXPECT_EQ(bench.cell({24, 14}).attribute.background, Color::Green);
    bench.press(Enter, '7', Enter, Down, Down, Down, Right, Right, Right, Right, Right, Right, Right, Right,
                Right);
    // Three steps right and nine more make twelve, which brings the mark round to the first
    // column.
    EXPECT_EQ(bench.cell({9, 20}).attribute.background, Color::Green);
    bench.press(F10);
    EXPECT_EQ(bench.model().ADJ_Data(2, 15), 0x07);
    EXPECT_EQ(bench.model().ADJ_Data(1, 15), 0x99);
    EXPECT_EQ(bench.model().ADJ_Data(0, 15), 0x10 + 15);
}

}  // namespace
}  // namespace crt::iicalign_b
