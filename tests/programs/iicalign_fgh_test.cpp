/*
 * Drives iicalign-f, iicalign-g and iicalign-h by keystrokes on a simulated bench and checks the
 * screen rows, the frames the monitor recorded, the gaps between them and the stored BENCH.SFD. A
 * test builds its own Bench, loads the sample model, walks a menu with choose and presses keys, so
 * no test depends on another. The elapsed-time tests share two helpers: one plants a counter in
 * the monitor's memory, the other reads the editor's cells. Command frames end with the XOR of the
 * bytes before them, so changing one byte of an expectation means changing its last byte too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "variants/iicalign-fgh/chassis_h.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

void put_counter(Bench& bench, Byte offset, Bytes bytes) {
    // There is no bounds check here: the offset plus the number of bytes must stay inside the
    // memory.
    std::ranges::copy(bytes, bench.monitor.mcu.memories[0xAE].begin() + offset);
}

// The four value cells of the write editor.
std::string counter_cells(const Bench& bench) {
    std::string cells;
    // Each cell is two characters from column 37, and a bar follows the last one too, so four zero
    // cells give "00|00|00|00|".
    for (int row = 15; row <= 18; ++row) cells += bench.row(row).substr(37, 2) + "|";
    return cells;
}

TEST(IicalignFgh, HaveTheirOwnMenus) {
    for (const std::string_view program : {"iicalign-f", "iicalign-g", "iicalign-h"}) {
        Bench bench{program};
        bench.with_sample_model().press('e');  // COMMAND
        EXPECT_TRUE(bench.find(" WRITE TIME ").has_value()) << program;
    }
    // The same keys lead to different screens on the two chassis: 'd' shows another entry in row
    // 6, and 'e' then 'u' opens degaussing on one and clearing the time on the other.
    Bench f{"iicalign-f"};
    f.with_sample_model().press('d');
    EXPECT_THAT(f.row(6), HasSubstr(" Ctrl PWM  "));
    f.press(Esc, 'e', 'u');
    EXPECT_TRUE(f.find("<< DEGAUSSING SERVICE >>").has_value());

    Bench h{"iicalign-h"};
    h.with_sample_model().press('d');
    EXPECT_THAT(h.row(6), HasSubstr("   TILT    "));
    h.press(Esc, 'e', 'u');
    EXPECT_TRUE(h.find("<< Clear CDT Elapsed Time >>").has_value());
}

// One chassis: where the counter's first byte lies in the monitor's memory, and the frame the
// program must send to ask for it.
struct CounterCase {
    std::string_view program;
    Byte offset;
    std::string_view request;
};

TEST(ElapsedTime, ReadShowsTheCounterWhereTheChassisKeepsIt) {
    // The request of iicalign-f names the counter's place, 70, but that of iicalign-h carries 00
    // although its bytes lie at 5B. For iicalign-f the last byte is 6E^50^84^03^E7^AE^70 = 80.
    for (const CounterCase& chassis : {CounterCase{"iicalign-f", 0x70, "6E 50 84 03 E7 AE 70 80"},
                                       CounterCase{"iicalign-h", 0x5B, "6E 50 84 03 E7 AE 00 F0"}}) {
        Bench bench{chassis.program};
        // The bytes are shown digit for digit in hex: 12 34 are the hours "1234", 05 the minutes
        // and 06 the seconds, with no conversion to decimal.
        put_counter(bench, chassis.offset, {0x12, 0x34, 0x05, 0x06});
        bench.with_sample_model().start();
        // Dropping what was recorded so far makes the read request the frame at index 0.
        bench.monitor.frames.clear();
        bench.choose("  COMMAND  ", " READ  TIME ");
        EXPECT_EQ(bench.frames().at(0), chassis.request) << chassis.program;
        EXPECT_THAT(bench.row(14), HasSubstr("hr:1234  min:05  sec:06")) << chassis.program;
        // The lower bound below also demands a frame after frames[1]: if that were the last one,
        // the difference would be 0.
        const auto reply_after = bench.monitor.frames.back().start - bench.monitor.frames[1].start;
        EXPECT_GE(reply_after, 100ms) << chassis.program;  // and the request's own few milliseconds
        EXPECT_LT(reply_after, 105ms) << chassis.program;
        // Other keys, Enter included, must leave the screen open; Esc closes it.
        bench.press('x', Enter);
        EXPECT_TRUE(bench.find("<< Read CDT Elapsed Time >>").has_value()) << chassis.program;
        bench.press(Esc);
        EXPECT_FALSE(bench.find("<< Read CDT Elapsed Time >>").has_value()) << chassis.program;
    }
}

// The record keeps the copy, and the next store saves it; the counter commands themselves save nothing.
TEST(ElapsedTime, TheRecordKeepsWhatWasReadUntilTheNextStore) {
    Bench bench{"iicalign-f"};
    put_counter(bench, 0x70, {0x12, 0x34, 0x05, 0x06});
    bench.with_sample_model();
    // Taken before the read, so that the comparison after it shows that reading alone leaves the
    // file as it was.
    const std::string stored = bench.file("BENCH.SFD");
    bench.choose("  COMMAND  ", " READ  TIME ").press(Esc);
    EXPECT_EQ(bench.file("BENCH.SFD"), stored);
    // Enter on this screen stores the record, and the counter's four bytes then appear at offsets
    // 1253 to 1256 of the file.
    bench.choose(" DIST. ADJ ", " BALANCE   ").press(Enter);
    EXPECT_EQ(bench.file("BENCH.SFD").substr(1253, 4), "\x12\x34\x05\x06");
}

TEST(ElapsedTime, WriteSendsTheFourBytesToTheChassisPlaces) {
    // Each frame writes one byte: its address, then its value, then the XOR. The addresses run on
    // from the counter's first, and the four values differ, so a swapped pair would show: 10
    // belongs to 71 on iicalign-f and to 5C on iicalign-h.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"iicalign-f",
         {"6E 50 85 03 E8 AE 70 00 8E", "6E 50 85 03 E8 AE 71 10 9F", "6E 50 85 03 E8 AE 72 20 AC",
          "6E 50 85 03 E8 AE 73 30 BD"}},
        {"iicalign-h",
         {"6E 50 85 03 E8 AE 5B 00 A5", "6E 50 85 03 E8 AE 5C 10 B2", "6E 50 85 03 E8 AE 5D 20 83",
          "6E 50 85 03 E8 AE 5E 30 90"}},
    };
    for (const auto& [program, frames] : cases) {
        Bench bench{program};
        bench.with_sample_model().choose("  COMMAND  ", " WRITE TIME ");
        // The first cell is opened and closed unchanged, so it stays 00 and is still sent. The
        // second Down at the end finds the cursor on the last cell already and must leave it
        // there, since 30 has to go to the fourth address.
        bench.press(Enter, Enter, Down, Enter, '1', '0', Enter, Down, Enter, '2', '0', Enter, Down, Down);
        bench.press(Enter, '3', '0', Enter);
        EXPECT_THAT(bench.frames_after({F10}), ::testing::ElementsAreArray(frames)) << program;
        // Each also matches an empty list; the frame check before it is what establishes that four
        // frames were sent.
        EXPECT_THAT(bench.gaps(),
                    ::testing::Each(::testing::AllOf(::testing::Ge(100ms), ::testing::Le(105ms))));
    }
}

TEST(ElapsedTime, EscLeavesTheEditorWithoutSendingOrKeeping) {
    Bench bench{"iicalign-f"};
    bench.with_sample_model().choose("  COMMAND  ", " WRITE TIME ");
    EXPECT_THAT(bench.frames_after({Enter, '4', '2', Enter, Esc}), IsEmpty());
    bench.choose("  COMMAND  ", " WRITE TIME ");
    // The 42 was accepted into its cell before Esc, so zeros on reopening show that the whole edit
    // was dropped.
    EXPECT_EQ(counter_cells(bench), "00|00|00|00|");
}

// A cell shows what it holds: lower case without a leading zero here, as the record's copy is printed.
TEST(ElapsedTime, AnEditedCellShowsWhatItHolds) {
    Bench bench{"iicalign-f"};
    bench.with_sample_model().choose("  COMMAND  ", " WRITE TIME ").press(Enter, 'A', Enter);
    EXPECT_EQ(counter_cells(bench), " a|00|00|00|");

    Bench h{"iicalign-h"};
    h.with_sample_model()
        .choose("  COMMAND  ", " WRITE TIME ")
        .press(Enter, 'A', 'B', Enter, Down, Enter, 'C', Enter);
    // This chassis pads with a zero and prints capitals. A single digit is the low one, so 'C'
    // gives 0C and not C0.
    EXPECT_EQ(counter_cells(h), "AB|0C|00|00|");
}

// Without a copy in the record, the editor opens on the counter as this run last read, wrote or cleared it.
TEST(ElapsedTime, WithoutACopyTheEditorOpensOnTheCounterOfThisRun) {
    Bench bench{"iicalign-h"};
    put_counter(bench, 0x5B, {0x12, 0x34, 0x05, 0x06});
    bench.with_sample_model().choose("  COMMAND  ", " WRITE TIME ");
    // The monitor already holds 12 34 05 06, but opening the editor does not fetch it: before the
    // first read the cells are zero.
    EXPECT_EQ(counter_cells(bench), "00|00|00|00|");
    bench.press(Esc).choose("  COMMAND  ", " READ  TIME ").press(Esc).choose("  COMMAND  ", " WRITE TIME ");
    EXPECT_EQ(counter_cells(bench), "12|34|05|06|");
    // Only the first cell is retyped, so after F10 the kept counter mixes the new 77 with the
    // three bytes read before.
    bench.press(Enter, '7', '7', Enter, F10).choose("  COMMAND  ", " WRITE TIME ");
    EXPECT_EQ(counter_cells(bench), "77|34|05|06|");
    // Clearing resets the program's own copy as well as the monitor's counter, hence the zeros
    // without another read.
    bench.press(Esc).choose("  COMMAND  ", " CLEAR TIME ").press('y').choose("  COMMAND  ", " WRITE TIME ");
    EXPECT_EQ(counter_cells(bench), "00|00|00|00|");
}

TEST(ElapsedTime, ClearSendsOnlyOnYes) {
    Bench bench{"iicalign-f"};
    bench.with_sample_model().choose("  COMMAND  ", " CLEAR TIME ");
    // 'x' is no answer and 'n' refuses. The entry has to be chosen again before each try, because
    // a refusal ends the question.
    EXPECT_THAT(bench.frames_after({'x', 'n'}), IsEmpty());
    bench.choose("  COMMAND  ", " CLEAR TIME ");
    EXPECT_THAT(bench.frames_after({Esc}), IsEmpty());
    bench.choose("  COMMAND  ", " CLEAR TIME ");
    EXPECT_THAT(bench.frames_after({'y'}), ElementsAre("6E 50 84 03 E9 00 00 50"));
}

// The sample monitor's counter runs on while the program waits: here while three EEPROM pages are filled, in
// sixteen frames each with 50 ms after every one.
TEST(ElapsedTime, TheMonitorCountsOn) {
    Bench bench{"iicalign-f"};
    bench.with_sample_model().choose("  COMMAND  ", " CLEAR TIME ").press('y');
    for (const char page : {'0', '1', '2'}) bench.choose("  EEPROM   ", " Init EEPROM").press(page);
    bench.choose("  COMMAND  ", " READ  TIME ");
    // Three pages of sixteen frames make 48 waits of 50 ms, or 2.4 s, and the frames take time of
    // their own, so the seconds may read 02 or 03.
    EXPECT_THAT(bench.row(14), ::testing::ContainsRegex("hr:0000  min:00  sec:0[23]"));
}

TEST(PwmScreen, HasFourChannelsOnIicalignFAndThreeOnIicalignG) {
    // The fifth byte tells the channel, counted from 28. Up on the first row wraps to the last, so
    // 2B means four channels (28 to 2B) and 2A means three.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"iicalign-f", "6E 50 84 03 2B 00 40 D2"},  // Purity
        {"iicalign-g", "6E 50 84 03 2A 00 40 D3"},  // Hsize PWM
    };
    for (const auto& [program, last_row] : cases) {
        Bench bench{program};
        bench.with_sample_model().choose(" DIST. ADJ ", " Ctrl PWM  ");
        EXPECT_TRUE(bench.find("<< CONTROL MCU PWM >>").has_value());
        // An extended key takes two passes, and each sends the selected value.
        EXPECT_THAT(bench.frames_after({Up}), ElementsAre("6E 50 84 03 28 00 40 D1", std::string{last_row}))
            << program;
    }
}

TEST(InitEeprom, ClearsOnePageOrAllAndWaitsForTheMonitorWhateverTheKey) {
    Bench bench{"iicalign-f"};
    bench.with_sample_model().choose("  EEPROM   ", " Init EEPROM");
    // The key '2' picks the page at AC. Sixteen frames at offsets 00 to F0, in steps of 16 bytes,
    // cover its 256 bytes.
    const std::vector<std::string> frames = bench.frames_after({'2'});
    ASSERT_EQ(frames.size(), 16U);
    EXPECT_THAT(frames.front(), ::testing::StartsWith("6E 50 94 03 E8 AC 00 FF"));
    // The sixteen FF data bytes cancel out in the XOR, so the last byte depends on the header
    // alone: ED at offset 00, and ED^F0 = 1D at offset F0.
    EXPECT_THAT(frames.front(), ::testing::EndsWith("FF ED"));
    EXPECT_THAT(frames.back(), ::testing::StartsWith("6E 50 94 03 E8 AC F0 FF"));
    EXPECT_THAT(frames.back(), ::testing::EndsWith("FF 1D"));

    bench.choose("  EEPROM   ", " Init EEPROM");
    // Esc fills nothing, yet the monitor is still addressed once. frames_after does not report
    // that bare 6E, so the next checks look at the monitor's own list.
    EXPECT_THAT(bench.frames_after({Esc}), IsEmpty());
    ASSERT_EQ(bench.monitor.frames.size(), 1U);
    EXPECT_EQ(bench.monitor.frames.front().text(), "6E");
}

TEST(CommandsF, StartGoesOnceAndClearNamesTheModes) {
    Bench bench{"iicalign-f"};
    // The monitor refuses the byte at index 6 of every frame. The start command must still go out
    // once, without a repeat.
    bench.monitor.refuses = [](const IicFrame&, int index) { return index == 6; };
    bench.with_sample_model().choose("  COMMAND  ", "PRESET START");
    EXPECT_THAT(bench.frames_after({'y'}), ElementsAre("6E 50 84 03 E0 00 00 59"));
    bench.choose("  EEPROM   ", " ALL  CLEAR ");
    EXPECT_TRUE(bench.find(" Do you want to clear Mode No ?").has_value());
    EXPECT_TRUE(bench.find(" 'Y' KEY:All Mode No will be erased !!!").has_value());
}

TEST(ReducedScreensH, TiltHasOneRowAndSendsOnEveryPass) {
    Bench bench{"iicalign-h"};
    bench.with_sample_model().choose(" DIST. ADJ ", "   TILT    ");
    EXPECT_TRUE(bench.find("<< TILT >>").has_value());
    // Two extended keys of two passes each give four frames. With a single row, Up and Down have
    // nowhere to go, so all four are the same.
    EXPECT_THAT(bench.frames_after({Up, Down}),
                ::testing::AllOf(::testing::SizeIs(4), ::testing::Each("6E 50 84 03 28 00 40 D1")));
}

TEST(ReducedScreensH, BiasHasFourRowsAndBalanceFour) {
    Bench bench{"iicalign-h"};
    bench.with_sample_model().choose(" COLOR ADJ ", " BIAS  ADJ ").press(Enter);
    // Here moving sends nothing: Up only wraps to the last row, and the one frame comes from
    // Right, which raises that row's value to 41.
    EXPECT_THAT(bench.frames_after({Up, Right}), ElementsAre("6E 50 84 03 26 00 41 DE"));
    bench.press(Esc).choose(" DIST. ADJ ", "  BALANCE  ");
    // Up wraps from 16 to 19, which makes four rows. The first pass still sends the old row, the
    // second the new one.
    EXPECT_THAT(bench.frames_after({Up}),
                ElementsAre("6E 50 84 03 16 00 40 EF", "6E 50 84 03 19 00 40 E0"));  // to BOTTOM CORNER
}

TEST(ReducedScreensH, LuminanceStoresAsColourOneThenAsSettings) {
    Bench bench{"iicalign-h"};
    bench.with_sample_model().choose(" COLOR ADJ ", " LUMINANCE ");
    // Right sends the raised value, Up sends nothing, and Enter sends the two store commands EB
    // and EC in that order.
    EXPECT_THAT(bench.frames_after({Right, Up, Enter}),
                ElementsAre("6E 50 84 03 1D 00 41 E5", "6E 50 84 03 EB 00 01 53", "6E 50 84 03 EC 00 00 55"));
    // The second gap is the long one, a little over a quarter of a second.
    EXPECT_THAT(bench.gaps().at(1), ::testing::AllOf(::testing::Ge(255ms), ::testing::Le(260ms)));
    EXPECT_EQ(bench.model().SaveADJData(13), 0x41);
}

TEST(ReducedScreensH, SelfRasterHasItsOwnHints) {
    Bench bench{"iicalign-h"};
    bench.with_sample_model().choose("  COMMAND  ", "SELF  RASTER");
    EXPECT_TRUE(bench.find("'Y' Key : 06 will change to user's mode!!").has_value());
    EXPECT_TRUE(bench.find("'N' Key : 05 will return to full white!!").has_value());
}

// The chassis without a copy of the counter has legends of its own for the counter's screens.
TEST(IicalignFgh, ReadTimeShowsEachChassisLegend) {
    Bench f{"iicalign-f"};
    f.with_sample_model().choose("  COMMAND  ", " READ  TIME ");
    EXPECT_EQ(f.row(23).substr(55, 17), " Exit :   ESC key");
    Bench h{"iicalign-h"};
    h.with_sample_model().choose("  COMMAND  ", " READ  TIME ");
    EXPECT_EQ(h.row(23).substr(55, 15), "Exit :  ESC key");
}

// On no menu of its chassis: a digit from 1 to 4 fills one page.
TEST(ReducedScreensH, CarriesThePageInitialisation) {
    Bench bench{"iicalign-h"};
    // The screen function is called directly, since choose could not reach it.
    bench.with_sample_model().call(iicalign_h::init_eep);
    EXPECT_TRUE(bench.find("N 1-4 : Initialize each page").has_value());
    const std::vector<std::string> frames = bench.frames_after({'1'});
    ASSERT_EQ(frames.size(), 16U);
    EXPECT_THAT(frames.front(), ::testing::StartsWith("6E 50 94 03 E8 A8 00 FF"));
    EXPECT_THAT(frames.back(), ::testing::StartsWith("6E 50 94 03 E8 A8 F0 FF"));
}

// The chassis with the counter in its record prints an edited cell in lower case and does not beep; the
// other is as the first chassis of the family.
TEST(AdjustmentTableFgh, EchoesAsEachChassisDoes) {
    struct Case {
        std::string_view program;
        std::string_view echo;
        int bells;
    };
    for (const Case& chassis : {Case{"iicalign-f", "ab", 0}, Case{"iicalign-h", "AB", 1}}) {
        Bench bench{chassis.program};
        bench.with_sample_model().choose("   EDIT    ", " ADJ.  INFO ");
        // The count so far is subtracted below, so only bells rung during the edit are compared.
        const int bells = bench.terminal.bells();
        bench.press(Enter, 'a', 'b', Enter);
        EXPECT_EQ(bench.row(7).substr(13, 2), chassis.echo) << chassis.program;
        EXPECT_EQ(bench.terminal.bells() - bells, chassis.bells) << chassis.program;
    }
    Bench g{"iicalign-g"};
    g.with_sample_model().choose("   EDIT    ", " ADJ.  INFO ");
    // \xB3 is the vertical line of code page 437. A hex escape swallows any hex digits after it,
    // so a heading that begins with A to F would need its literal split there.
    EXPECT_THAT(g.row(19), HasSubstr("HSp \xB3PURI\xB3"));
}

}  // namespace
}  // namespace crt::bench
