// The data screens of iicalign-i and iicalign-k, on which nothing can be typed, and the read-back screen that
// no menu reaches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "programs/catalog.h"
#include "screens/iic_station.h"
#include "variants/iicalign-ik/data_screens.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;

// The padding is part of each label, and choose is given it exactly as it stands. Both programs
// are run through the whole list.
const std::vector<std::string_view> kEditItems{"  DEFAULT   ", " SYS   INFO ", " MODE  INFO ",
                                               " REC   INFO ", " COLOR INFO ", " EDID  INFO ",
                                               " A.BUS INFO ", " ADJ.  INFO "};

// Keys that would change a cell on an editable screen.
void try_to_edit(Bench& bench) {
    // F10 and Esc are left out because they act on the screen as a whole. Enter is included, so
    // these keys suit iicalign-i, where it stores nothing; on some screens of iicalign-k it would
    // write to the disk.
    bench.press(Right, Down, Enter, '7', '7', Enter, F9, Tab, Left, Up, Enter, '1', Enter);
}

TEST(ViewOnlyScreens, StoreWhatTheyWereGivenOnF10) {
    for (const std::string_view item : kEditItems) {
        Bench bench{"iicalign-i"};
        bench.with_sample_model().choose("   EDIT    ", item);
        const std::string before = bench.file("BENCH.SFD");
        // The write count and the contents are checked separately: the keys must cause no write,
        // while F10 must write the same bytes again.
        const int writes = bench.disk.writes();
        try_to_edit(bench);
        EXPECT_EQ(bench.disk.writes(), writes) << item;
        bench.press(F10);
        EXPECT_EQ(bench.file("BENCH.SFD"), before) << item;
        EXPECT_GT(bench.disk.writes(), writes) << item;
        EXPECT_THAT(bench.row(23), HasSubstr("MENU Move :")) << item;
    }
}

TEST(ViewOnlyScreens, EscAndYesLeaveWithoutSaving) {
    for (const std::string_view item : kEditItems) {
        Bench bench{"iicalign-k"};
        // The refused exit comes first, so the count taken next covers only the second Esc and its
        // 'y'.
        bench.with_sample_model().choose("   EDIT    ", item).press(Right, Esc, 'n');
        const int writes = bench.disk.writes();
        EXPECT_TRUE(bench.terminal.showed(" Don't save and Exit ? : ( Y / N )  ")) << item;
        bench.press(Esc, 'y');
        EXPECT_EQ(bench.disk.writes(), writes) << item;
        EXPECT_THAT(bench.row(23), HasSubstr("MENU Move :")) << item;
    }
}

TEST(ViewOnlyScreens, EnterStoresAndStaysOnTheThreeScreensOfK) {
    struct Case {
        std::string_view program;
        std::string_view item;
        int writes_per_enter;
    };
    for (const Case c : {Case{"iicalign-k", " ADJ.  INFO ", 1}, Case{"iicalign-k", " EDID  INFO ", 2},
                         Case{"iicalign-k", "  DEFAULT   ", 1}, Case{"iicalign-k", " SYS   INFO ", 0},
                         Case{"iicalign-i", " ADJ.  INFO ", 0}, Case{"iicalign-i", " EDID  INFO ", 0}}) {
        Bench bench{c.program};
        // Both exits are refused, so the screen is still open when Enter is pressed.
        bench.with_sample_model().choose("   EDIT    ", c.item).press(Esc, 'n', Esc, 'n');
        const int writes = bench.disk.writes();
        bench.press(Enter, Enter);
        // Two Enters are pressed, so the EDID screen of iicalign-k adds 2 * 2 = 4 writes and the
        // screens marked 0 add none.
        EXPECT_EQ(bench.disk.writes(), writes + 2 * c.writes_per_enter) << c.program << c.item;
        EXPECT_THAT(bench.row(23), Not(HasSubstr("MENU Move :"))) << c.program << c.item;
    }
}

// The adjustment table has a column for each item in use: 13 on iicalign-i, 12 on iicalign-k, whose last
// column is its ABL. The INVERT row shows any byte but 0 as ON, and its cursor is three cells wide.
TEST(AdjustmentTable, ShowsAColumnForEachItemAndTheInvertRowAsOnOrOff) {
    struct Case {
        std::string_view program;
        int last_column;  // counted from 0, where the last item's value starts
    };
    for (const Case c : {Case{"iicalign-i", 73}, Case{"iicalign-k", 68}}) {
        Bench bench{c.program};
        // Values start at column 13 and columns are five wide: (73 - 13) / 5 = 12 is the last of
        // 13 items, (68 - 13) / 5 = 11 the last of 12.
        const int last_item = (c.last_column - 13) / 5;
        bench.with_sample_model().edit_model([last_item](SFD& record) {
            // All fifteen entries are cleared first, so that only the two set below can show as
            // ON. 02 and FF are used to show that the test is for non-zero, not for 1.
            for (int item = 0; item < 15; ++item) record.ADJ_Data(3, item) = 0;
            record.ADJ_Data(3, 0) = 0x02;
            record.ADJ_Data(3, last_item) = 0xFF;
        });
        bench.choose("   EDIT    ", " ADJ.  INFO ");
        EXPECT_EQ(bench.row(10).substr(c.last_column - 1, 3), "ABL") << c.program;
        EXPECT_EQ(bench.row(10).find("BRT") != std::string::npos, c.program == "iicalign-i") << c.program;
        EXPECT_EQ(bench.row(15).substr(13, 3), "ON ") << c.program;
        EXPECT_EQ(bench.row(15).substr(18, 3), "OFF") << c.program;
        EXPECT_EQ(bench.row(15).substr(c.last_column, 3), "ON ") << c.program;

        // cell takes the column first and then the row. The cursor starts on the first value in
        // row 12, an ordinary cell two wide, so column 14 is lit and column 15 is not.
        EXPECT_EQ(bench.cell({14, 12}).attribute.background, Color::Green) << c.program;
        EXPECT_NE(bench.cell({15, 12}).attribute.background, Color::Green) << c.program;
        // From the first cell both keys wrap round, to the INVERT row and to the last item.
        bench.press(Up, Left);
        for (const int x : {0, 1, 2}) {
            EXPECT_EQ(bench.cell({c.last_column + x, 15}).attribute.background, Color::Green) << c.program;
        }
        EXPECT_NE(bench.cell({c.last_column + 3, 15}).attribute.background, Color::Green) << c.program;
    }
}

std::string edid_line(std::string_view last_byte = "00", std::string_view first_bytes = "00 00 00 00") {
    // Four bytes, eleven zeros and a last byte make the 16 of a line: 47 characters with the
    // spaces between them, 49 with the line end.
    return std::string{first_bytes} + " 00 00 00 00 00 00 00 00 00 00 00 " + std::string{last_byte} + "\r\n";
}

TEST(EdidScreen, WritesTheCorrectedBlockIntoEdidDat) {
    Bench bench{"iicalign-i"};
    bench.with_sample_model().edit_model([](SFD& record) {
        std::ranges::fill(record.DDC_Data(), 0);
        // The other bytes are zero, so the right checksum is 00 and 33 is wrong.
        record.DDC_Data()[127] = 0x33;
    });
    bench.choose("   EDIT    ", " EDID  INFO ");
    // The last row is still empty when the screen opens. The first key brings up the block as
    // stored, with 33, and the second shows it corrected to 00.
    EXPECT_THAT(bench.row(21), Not(HasSubstr("00")));
    bench.press(Space);
    EXPECT_THAT(bench.row(21), HasSubstr("00\xB3 33\xB3"));
    bench.press(Space);
    EXPECT_THAT(bench.row(21), HasSubstr("00\xB3 00\xB3"));
    bench.press(Down, Right, F10);

    std::string zeros;
    for (int line = 0; line < 8; ++line) zeros += edid_line();
    EXPECT_EQ(bench.file("edid.dat"), zeros);
    // Eight lines of 49 characters make 392.
    EXPECT_THAT(bench.file("edid.dat"), SizeIs(392));
    EXPECT_EQ(bench.model().DDC_Data()[127], 0x00);

    bench.edit_model([](SFD& record) {
        // The bytes 0 to 15 add up to 120, so the checksum that brings the sum to 256 is 136, or
        // 88 in hex.
        for (int i = 0; i < 16; ++i) record.DDC_Data()[i] = low_byte(i);
    });
    Bench other{"iicalign-i"};
    // A second bench on the same disk runs the program afresh, so it loads the record just
    // changed.
    other.disk = bench.disk;
    other.choose("   EDIT    ", " EDID  INFO ").press(Esc, 'n', Esc, 'n', F10);
    const std::string text = other.file("edid.dat");
    EXPECT_EQ(text.substr(0, 49), "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\r\n");
    EXPECT_EQ(text.substr(7 * 49), edid_line("88"));
    EXPECT_EQ(other.model().DDC_Data()[127], 0x88);
}

TEST(EdidScreen, SavesTheRecordWhenEdidDatCannotBeWritten) {
    Bench bench{"iicalign-i"};
    // Flipping every bit makes the checksum differ from the stored one, whatever the sample holds.
    bench.with_sample_model().edit_model([](SFD& record) { record.DDC_Data()[127] ^= 0xFF; });
    bench.choose("   EDIT    ", " EDID  INFO ").press(Esc, 'n', Esc, 'n');
    // The next write is the one made to fail. It is that of edid.dat, which goes out before the
    // record, and the record must still be saved with its checksum corrected.
    bench.disk.fail_write(bench.disk.writes() + 1);
    bench.press(F10);
    EXPECT_TRUE(bench.terminal.showed(" Can't Save File "));
    EXPECT_FALSE(bench.disk.contents("edid.dat"));
    // A named copy keeps the record alive while the loop runs over its bytes.
    SFD model = bench.model();
    int sum = 0;
    for (const Byte byte : model.DDC_Data()) sum += byte;
    EXPECT_EQ(sum % 256, 0);
}

TEST(AccessBusScreen, ShowsAnEntryAsAtMostItsFiveCharacters) {
    Bench bench{"iicalign-i"};
    bench.with_sample_model().edit_model([](SFD& record) {
        // Five characters fill the entry and leave no room for a closing zero. The X in the next
        // entry's address is there to show up behind ABCDE if the text ran on.
        std::ranges::copy(std::string_view{"ABCDE"}, record.ABData(0).DATA().begin());
        record.ABData(1).address_byte(0) = 'X';
        record.ABData(1).address_byte(1) = 'Y';
        std::ranges::copy(std::string_view{"AB\0DE"}, record.ABData(1).DATA().begin());
    });
    bench.choose("   EDIT    ", " A.BUS INFO ");
    EXPECT_THAT(bench.row(12), HasSubstr(" DATA1 "));
    EXPECT_THAT(bench.row(12), HasSubstr("ABCDE"));
    EXPECT_THAT(bench.row(12), Not(HasSubstr("ABCDEX")));
    // The address is printed in hex, so 'X' appears as 58.
    EXPECT_THAT(bench.row(13), HasSubstr("58"));
    EXPECT_THAT(bench.row(13), Not(HasSubstr("ABD")));
}

// read_ on a station of its own, as no menu reaches it. The monitor answers a read request as the master.
struct ReadBack : ::testing::Test {
    ReadBack() {
        // The callback looks up reply at each request, so a test can change it between two presses
        // of F10. Requests without 4E at index 3, or too short to have one, get no answer.
        bench.monitor.answers_as_master = [this](const IicFrame& request) {
            return request.bytes.size() > 3 && request.bytes[3] == 0x4E ? reply : Bytes{};
        };
        bench.with_sample_model().call(iicalign_ik::read_);
    }

    // The verdict is three characters wide, so the good one carries a leading space: " OK" against
    // "N.G".
    std::string verdict() const { return bench.row(6).substr(15, 3); }

    // 01^02^03 is 0 and 04^05^06^07 is 0, so the whole is 0. Declared before bench, it outlives
    // the bench whose callback reads it.
    Bytes reply{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07};  // XOR 0
    Bench bench{"iicalign-i"};
};

TEST_F(ReadBack, AsksForTheReplyAndJudgesItByItsXor) {
    EXPECT_THAT(bench.row(10), HasSubstr(" ADDR_H "));
    EXPECT_THAT(bench.row(12), HasSubstr(" DATA  "));
    EXPECT_THAT(bench.row(12), HasSubstr("000"));
    // The keys before F10 must neither send anything nor alter the request, whose last byte is
    // 6E^03^04^4E = 27.
    bench.press(Enter, Right, Up, F10);
    EXPECT_THAT(bench.frames(), ElementsAre("6E 03 04 4E 00 00 00 27", "01 02 03 04 05 06 07"));
    EXPECT_THAT(bench.monitor.sent().back().acknowledged,
                ElementsAre(true, true, true, true, true, true, true));
    EXPECT_THAT(bench.row(7), HasSubstr("   1   2   3   4   5   6   7"));
    EXPECT_EQ(verdict(), " OK");

    // The first six bytes XOR to 07, so a last byte of 70 leaves 77 instead of 0.
    reply.back() = 0x70;
    bench.press(F10);
    EXPECT_EQ(verdict(), "N.G");
}

TEST_F(ReadBack, JudgesNoReplyNoGoodWhateverTheBufferHolds) {
    // A good reply goes first, so that the buffer holds bytes that would pass if they were judged
    // again.
    bench.press(F10);
    EXPECT_EQ(verdict(), " OK");
    reply.clear();
    bench.press(F10);
    EXPECT_EQ(verdict(), "N.G");

    // The XOR of these two bytes is 0 as well, but two bytes are not the seven of a full reply.
    reply = {0x01, 0x01};
    bench.press(F10);
    EXPECT_EQ(verdict(), "N.G");
}

TEST_F(ReadBack, EscAsksBeforeItLeaves) {
    bench.press(Esc, 'n');
    EXPECT_TRUE(bench.terminal.showed(" Do you want to Exit ? : ( Y / N )  "));
    // A refused exit keeps read_ running; it returns only after 'y'.
    EXPECT_FALSE(bench.ended());
    bench.press(Esc, 'y');
    EXPECT_TRUE(bench.ended());
}

}  // namespace
}  // namespace crt::bench
