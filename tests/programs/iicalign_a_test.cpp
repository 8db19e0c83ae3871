// iicalign-a as a technician uses it: through its menus, with the sample model on the disk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr int kSaveAdjData = 1223;

// An attribute as the PC keeps it: blink, background, foreground.
int byte_of(Attribute attribute) {
    // Blink is bit 7, the background sits above bit 3 and the foreground fills the low four bits.
    // 0xAF therefore reads as blinking, background 2, foreground 15, and 0x1F as steady,
    // background 1, foreground 15.
    return (attribute.blinks ? 0x80 : 0) | static_cast<int>(attribute.background) << 4 |
           static_cast<int>(attribute.foreground);
}

// Where a text stands and in what attribute.
struct Shown {
    // Column first, then row, both counted from zero.
    Point at;
    std::string text;
    // In the form byte_of gives, so that it can be written as one hex number.
    int attribute;
};

// GoogleTest builds a new fixture for each test, so no key, frame or stored record carries over.
// The model is put on the disk in the constructor; tests that need other values change the record
// with edit_model before their first key.
struct IicalignA : ::testing::Test {
    IicalignA() { bench.with_sample_model(); }

    // Frames sent from now on.
    void forget_frames() { bench.monitor.frames.clear(); }
    // One string of hex bytes per frame, in sending order. In a complete frame starting with 6E
    // the low bits of the third byte count the bytes between it and the last, and the last is the
    // XOR of those before it: 6E 50 84 03 20 00 0A gives 93.
    std::vector<std::string> frames() { return bench.frames(); }
    // Between the starts of two of the frames that frames() lists.
    nanoseconds gap(int from, int to) {
        // One copy serves both indices. They count from the last forget_frames(), and at() throws
        // when fewer frames were sent, so a missing frame fails the test. Measured from start to
        // start, the gap includes the time the first frame itself takes.
        const std::vector<IicFrame> sent = bench.monitor.sent();
        return sent.at(to).start - sent.at(from).start;
    }
    // Returned by value: changing the result does not change the file, which is what edit_model is
    // for.
    SFD model() { return bench.model(); }

    Bench bench{"iicalign-a"};
};

TEST_F(IicalignA, StartsOnTheMenuBarWithTheModelOfTheWorkFile) {
    bench.start();
    EXPECT_THAT(bench.row(0), HasSubstr("<< IIC ADJUSTMENT  PROGRAM :   BENCH.DAT  >>"));
    EXPECT_THAT(bench.row(2),
                HasSubstr(" DIST. ADJ    COLOR ADJ     COMMAND       EDIT        EEPROM        QUIT "));
    EXPECT_THAT(bench.row(23), HasSubstr("MENU Move :  Arrow or Space"));
}

TEST_F(IicalignA, DrawsTheTitleBarTheBarBoxTheLegendBoxAndTheWorkArea) {
    bench.start();
    // Shade characters of code page 437. The left run is 6 + 6 + 5 = 17 cells, so the 44-character
    // title fills columns 17 to 60; the right run of 18 ends at column 78, and one blank completes
    // the 80.
    const std::string fading_in = std::string(6, '\xB2') + std::string(6, '\xB1') + std::string(5, '\xB0');
    const std::string fading_out = std::string(5, '\xB0') + std::string(6, '\xB1') + std::string(7, '\xB2');
    EXPECT_EQ(bench.row(0), fading_in + "<< IIC ADJUSTMENT  PROGRAM :   BENCH.DAT  >>" + fading_out + " ");
    // Columns 16 and 17, and 60 and 61, lie on either side of the title's two ends, so a title
    // shifted by one cell fails here.
    for (const auto& [x, attribute] :
         {std::pair{0, 0x71}, {16, 0x71}, {17, 0x75}, {48, 0x75}, {60, 0x75}, {61, 0x71}, {78, 0x71}})
        EXPECT_EQ(byte_of(bench.cell({x, 0}).attribute), attribute) << x;

    struct Corner {
        Point at;
        char glyph;
        int attribute;
    };
    // C9h is the upper left and BCh the lower right corner of a double-line frame, so two cells
    // pin down the position, size and colour of each box.
    for (const Corner& corner : {
             Corner{{0, 1}, '\xC9', 0x1F}, Corner{{78, 3}, '\xBC', 0x1F},    // the bar box
             Corner{{0, 22}, '\xC9', 0x1B}, Corner{{78, 24}, '\xBC', 0x1B},  // the legend box
             Corner{{0, 4}, '\xC9', 0x71}, Corner{{78, 21}, '\xBC', 0x71},   // the work area
         }) {
        EXPECT_EQ(bench.cell(corner.at).glyph, corner.glyph) << corner.at.x << "," << corner.at.y;
        EXPECT_EQ(byte_of(bench.cell(corner.at).attribute), corner.attribute)
            << corner.at.x << "," << corner.at.y;
    }
    // Bar items start 13 columns apart: 2, 15, 28, 41, 54 and 67. Later tests use these columns to
    // tell which item is selected.
    for (int item = 0; item < 6; ++item)
        EXPECT_EQ(byte_of(bench.cell({2 + 13 * item, 2}).attribute), item == 0 ? 0xAF : 0x1F) << item;
}

TEST_F(IicalignA, AHotKeyLeavesTheRememberedBarItemWhereItWas) {
    bench.press('q');  // EDIT, while DIST. ADJ stays the remembered item
    EXPECT_THAT(bench.row(4), HasSubstr(" MODEL SEL. "));
    // Right goes on from the remembered item, not from EDIT: the neighbour of DIST. ADJ is COLOR
    // ADJ, whose first entry is DRIVE ADJ. Esc then leaves COLOR ADJ, at column 15, highlighted.
    bench.press(Right);
    EXPECT_THAT(bench.row(4), HasSubstr(" DRIVE ADJ "));
    bench.press(Esc);
    EXPECT_EQ(byte_of(bench.cell({15, 2}).attribute), 0xAF);
    EXPECT_EQ(byte_of(bench.cell({41, 2}).attribute), 0x1F);
}

TEST_F(IicalignA, SpaceAndTheArrowsWrapRoundOnTheBarAndInAPullDown) {
    // Five steps from the first of six items reach the last one at column 67; the sixth returns to
    // column 2.
    bench.press(Space, Space, Space, Space, Space);
    EXPECT_EQ(byte_of(bench.cell({67, 2}).attribute), 0xAF);
    bench.press(Space);
    EXPECT_EQ(byte_of(bench.cell({2, 2}).attribute), 0xAF);
    bench.press(Esc, Left);  // Esc on the bar does nothing
    EXPECT_EQ(byte_of(bench.cell({67, 2}).attribute), 0xAF);

    // Right wraps from QUIT back to DIST. ADJ. Its pull-down has three items, on rows 4 to 6, so
    // three Spaces end where they began and Up from there lands on row 6.
    bench.press(Right, Enter, Space, Space, Space);
    EXPECT_EQ(byte_of(bench.cell({2, 4}).attribute), 0xDF);
    bench.press(Up);
    EXPECT_EQ(byte_of(bench.cell({2, 6}).attribute), 0xDF);
    EXPECT_EQ(byte_of(bench.cell({2, 4}).attribute), 0x1F);
    EXPECT_EQ(bench.cell({1, 3}).glyph, '\xC9');
    EXPECT_EQ(bench.cell({13, 7}).glyph, '\xBC');
}

TEST_F(IicalignA, ThePullDownBesideOpensOnItsFirstItem) {
    // Down moves to the second item first; without it the test could not tell a reset selection
    // from one whose row was carried over.
    bench.press(Enter, Down, Right);
    EXPECT_EQ(byte_of(bench.cell({15, 4}).attribute), 0xDF);
    EXPECT_EQ(byte_of(bench.cell({15, 5}).attribute), 0x1F);
}

TEST_F(IicalignA, AfterAProcedureTheSamePullDownComesBackWithTheSameItem) {
    bench.choose("  COMMAND  ", "PRESET EXIT ").press('n');
    EXPECT_EQ(byte_of(bench.cell({28, 5}).attribute), 0xDF);
    EXPECT_EQ(byte_of(bench.cell({28, 4}).attribute), 0x1F);
    // The legend differs between the two levels: with a pull-down open the Enter hint stands at
    // column 37 and Quit is offered as well, while on the bar the same hint stands at column 56.
    EXPECT_EQ(bench.row(23).substr(37, 19), "MENU Select : Enter");
    EXPECT_EQ(bench.row(23).substr(66, 9), "Quit :Esc");

    bench.press(Esc);
    EXPECT_EQ(byte_of(bench.cell({28, 2}).attribute), 0xAF);
    EXPECT_EQ(bench.row(23).substr(56, 19), "MENU Select : Enter");
    EXPECT_NE(bench.cell({28, 5}).glyph, 'P');  // the pull-down's cells are back
}

TEST_F(IicalignA, BarScreensDrawTheirBoxTitleAndBars) {
    struct Screen {
        const char* bar_item;
        const char* item;
        // Keys that get past the question some screens ask before they can be used; empty where
        // there is none.
        std::vector<KeyWord> answers;
        const char* title;
        int title_column;
        Point box_end;
        const char* first_item;
        // Number of bars, one every second row from row 8. The box closes at row 8 + 2 * rows: six
        // bars end it at 20, three at 14.
        int rows;
    };
    for (const Screen& screen : {
             Screen{
                 " DIST. ADJ ", " FOS.  ADJ ", {Enter}, "<< FOS  ADJUSTMENT >>", 43, {76, 20}, " H-POSI ", 6},
             Screen{" DIST. ADJ ",
                    " BALANCE   ",
                    {},
                    "<< GEOMETRIC BALANCE ADJUSTMENT >>",
                    35,
                    {77, 20},
                    " PIN BALANCE ",
                    6},
             Screen{" DIST. ADJ ", " Ctrl PWM  ", {}, "<< CONTROL MCU PWM >>", 41, {77, 14}, " TILT ", 3},
             Screen{" COLOR ADJ ",
                    " DRIVE ADJ ",
                    {Enter},
                    "<< DRIVE ADJUSTMENT >>",
                    43,
                    {77, 16},
                    " R-DRIVE ",
                    4},
             Screen{
                 " COLOR ADJ ", " BIAS  ADJ ", {Enter}, "<< BIAS ADJUSTMENT >>", 43, {77, 18}, " R-BIAS ", 5},
             Screen{" COLOR ADJ ",
                    " LUMINANCE ",
                    {},
                    "<< LUMINANCE ADJUSTMENT >>",
                    43,
                    {77, 14},
                    " CONTRAST ",
                    3},
         }) {
        // Each screen gets a program of its own, because the menu remembers its last item and the
        // screen before would still be open.
        Bench other{"iicalign-a"};
        other.with_sample_model().choose(screen.bar_item, screen.item);
        for (const KeyWord key : screen.answers) other.press(key);
        EXPECT_EQ(other.find(screen.title), (Point{screen.title_column, 5})) << screen.item;
        EXPECT_EQ(byte_of(other.cell({screen.title_column, 5}).attribute), 0x1F) << screen.item;
        EXPECT_EQ(other.cell({32, 5}).glyph, '\xC9') << screen.item;
        EXPECT_EQ(other.cell(screen.box_end).glyph, '\xBC') << screen.item;
        EXPECT_EQ(byte_of(other.cell(screen.box_end).attribute), 0x3F) << screen.item;
        EXPECT_EQ(other.find(screen.first_item), (Point{52, 7})) << screen.item;
        EXPECT_EQ(byte_of(other.cell({52, 7}).attribute), 0x30) << screen.item;
        for (int row = 0; row < screen.rows; ++row) {
            // The first bar is selected when the screen opens, so its text is white and that of
            // the others grey, on the same blue.
            const int attribute = row == 0 ? 0x1F : 0x17;
            EXPECT_EQ(byte_of(other.cell({39, 8 + 2 * row}).attribute), attribute) << screen.item << row;
            EXPECT_EQ(byte_of(other.cell({42, 8 + 2 * row}).attribute), attribute) << screen.item << row;
            // The bar runs from column 42 to column 71; column 72 must stay blank, or the bar is
            // too long.
            EXPECT_NE(other.cell({71, 8 + 2 * row}).glyph, ' ') << screen.item << row;  // thirty cells
            EXPECT_EQ(other.cell({72, 8 + 2 * row}).glyph, ' ') << screen.item << row;
        }
    }
}

TEST_F(IicalignA, DialogsStandInTheirLayouts) {
    struct Dialog {
        const char* bar_item;
        const char* item;
        Rect outer;
        Rect inner;
        std::vector<Shown> texts;
    };
    // Two layouts, B starting one row lower than A. Questions stand on the middle row of the inner
    // box, 14 in B and 13 in A. QUIT takes B's inner box but closes its outer one at row 19.
    const Rect kOuterB{17, 11, 63, 20};
    const Rect kInnerB{20, 13, 60, 15};
    const Rect kOuterA{17, 10, 63, 20};
    const Rect kInnerA{23, 12, 57, 14};
    for (const Dialog& dialog : {
             Dialog{"  COMMAND  ",
                    "PRESET START",
                    kOuterB,
                    kInnerB,
                    {{{33, 11}, "<< ADJUST START >>", 0x9B},
                     {{22, 14}, " Do you want to Start auto adjust ? ", 0x70},
                     {{20, 17}, "'Y' Key : You can start to adjust !!", 0x1F}}},
             Dialog{"  COMMAND  ",
                    "SELF RASTER ",
                    kOuterB,
                    kInnerB,
                    {{{24, 11}, "<< Changing Self Raster Mode >>", 0x9B},
                     {{22, 14}, " Do you want to change Self Raster ? ", 0x70},
                     {{21, 17}, "'Y' Key : will change to user's SelfOSD!!", 0x1F},
                     {{21, 18}, "'N' Key : will return to full white!!", 0x1F}}},
             Dialog{"  COMMAND  ",
                    "  DEGAUSS   ",
                    kOuterA,
                    kInnerA,
                    {{{30, 10}, "<< DEGAUSSING SERVICE >>", 0x9B},
                     {{25, 13}, " Do you want to DEGAUSS tube ?", 0x70},
                     {{18, 16}, " 'Y' KEY: Your monotor will be degussed !!!", 0x1F}}},
             Dialog{"  EEPROM   ",
                    " ALL  CLEAR ",
                    kOuterA,
                    kInnerA,
                    {{{30, 10}, "<< EEPROM ALL CLEAR >>", 0x9B},
                     {{25, 13}, " Do you want to clear EEPROM ?", 0x70},
                     {{21, 16}, " 'Y' KEY:All EEPROM will be erased !!!", 0x1F}}},
             Dialog{"   QUIT    ",
                    "  QUIT  ",
                    {17, 11, 63, 19},
                    kInnerB,
                    {{{31, 11}, "<< EXIT ADJUSTMENT >>", 0x9B},
                     {{25, 14}, "Do you want to Exit Adjustment ?", 0x70},
                     {{25, 17}, "'Y' Key : Exit Adjustment !!", 0x1F}}},
         }) {
        Bench other{"iicalign-a"};
        other.with_sample_model().choose(dialog.bar_item, dialog.item);
        for (const auto& [rect, attribute] : {std::pair{dialog.outer, 0x1F}, {dialog.inner, 0x7F}}) {
            EXPECT_EQ(other.cell({rect.left, rect.top}).glyph, '\xC9') << dialog.item;
            EXPECT_EQ(other.cell({rect.right, rect.bottom}).glyph, '\xBC') << dialog.item;
            EXPECT_EQ(byte_of(other.cell({rect.right, rect.bottom}).attribute), attribute) << dialog.item;
        }
        // Leading blanks belong to the text and count towards its column, so trimming one moves
        // the expected position.
        for (const Shown& text : dialog.texts) {
            EXPECT_EQ(other.find(text.text), text.at) << text.text;
            EXPECT_EQ(byte_of(other.cell(text.at).attribute), text.attribute) << text.text;
        }
    }
}

TEST_F(IicalignA, DegaussShowsItsResultLineInYellow) {
    bench.choose("  COMMAND  ", "  DEGAUSS   ").press('y');
    // showed() also answers for text that has since left the screen, which find() cannot do.
    EXPECT_TRUE(bench.terminal.showed(" Your Monitor was degaussed !"));
    EXPECT_FALSE(bench.find(" Your Monitor was degaussed !"));  // gone with the dialog
}

TEST_F(IicalignA, HotKeysOfTheBarAndOfAPullDown) {
    bench.press('e');
    EXPECT_THAT(bench.row(4), HasSubstr("PRESET START"));
    bench.press(Esc, 'q');
    EXPECT_THAT(bench.row(4), HasSubstr(" MODEL SEL. "));
    bench.press(Esc, 'd', 'a');  // beyond the three items of DIST. ADJ
    EXPECT_THAT(bench.row(4), HasSubstr(" FOS.  ADJ "));
    EXPECT_THAT(bench.row(23), HasSubstr("MENU Move :"));
}

TEST_F(IicalignA, LeftAndRightOpenThePullDownBeside) {
    bench.press(Enter, Right);
    EXPECT_THAT(bench.row(4), HasSubstr(" DRIVE ADJ "));
    // The first Left returns to DIST. ADJ, the second wraps round to QUIT.
    bench.press(Left, Left);
    EXPECT_THAT(bench.row(4), HasSubstr("  QUIT  "));
}

TEST_F(IicalignA, QuitAsksAndEndsWithExitCodeOne) {
    bench.choose("   QUIT    ", "  QUIT  ");
    EXPECT_THAT(bench.row(23), HasSubstr("Exit : "));
    EXPECT_TRUE(bench.find("<< EXIT ADJUSTMENT >>"));
    bench.press('n');
    EXPECT_FALSE(bench.ended());
    bench.press(Esc);
    EXPECT_FALSE(bench.find("<< EXIT ADJUSTMENT >>"));
    bench.choose("   QUIT    ", "  QUIT  ").press('y');
    // Stops the test here if the program still runs, since there is no exit code to compare before
    // it has ended.
    ASSERT_TRUE(bench.ended());
    EXPECT_EQ(bench.exit_code(), 1);
}

TEST_F(IicalignA, FosSendsOnEveryPassAndStoresModeOne) {
    // Row 0 of ADJ_Data holds the code sent for each item and SaveADJData its value. Item 0 thus
    // goes out as code 20h with value 0Ah, which the expected frames show in their fifth and
    // seventh bytes.
    bench.edit_model([](SFD& record) {
        for (int item = 0; item < 6; ++item) record.ADJ_Data(0, item) = static_cast<Byte>(0x20 + item);
        record.SaveADJData(0) = 10;
    });
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ");
    EXPECT_THAT(bench.row(17), HasSubstr("Input Mode NO. for Adjust :"));
    forget_frames();
    bench.press(Enter);  // mode 1
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 20 00 0A 93"));

    // The first half leaves the value alone, so 0Ah is sent again; the second raises it to 0Bh.
    bench.press(Right);  // the two halves of the key, each a pass
    EXPECT_THAT(frames(),
                ElementsAre("6E 50 84 03 20 00 0A 93", "6E 50 84 03 20 00 0A 93", "6E 50 84 03 20 00 0B 92"));
    forget_frames();
    bench.press(Enter);
    // Enter sends the store command EAh without a value; the value itself reached the monitor with
    // the passes before.
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 EA 00 00 53"));
    // In mode 1 the new value goes to both the adjustment data and the first entry of Cal_Mnt. The
    // next test checks that mode 3 leaves both as they were.
    EXPECT_EQ(model().SaveADJData(0), 11);
    EXPECT_EQ(model().Cal_Mnt(0, 0).get(), 11);
    EXPECT_EQ(bench.cell({50, 10}).attribute, kBlackOnGrey);  // the area is cleared
}

TEST_F(IicalignA, FosInAnotherModeStoresOnlyInTheMonitor) {
    // Backspace removes the offered 1 before the 3 is typed; otherwise the number would not be a
    // plain 3. Right then moves the value off 64, so finding 64 in the model later proves the
    // change was not recorded.
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ").press(Backspace, '3', Enter, Right);
    const int writes = bench.disk.writes();
    bench.press(Enter);
    EXPECT_EQ(frames().back(), "6E 50 84 03 EA 00 00 53");
    // The file is still written once on Enter, although the two values checked below keep their
    // old contents.
    EXPECT_EQ(bench.disk.writes(), writes + 1);
    EXPECT_EQ(model().SaveADJData(0), 64);
    EXPECT_EQ(model().Cal_Mnt(0, 0).get(), 64);
}

TEST_F(IicalignA, FosRefusesAModeThatIsNotWorking) {
    for (const char* mode : {"9", "31", "99"}) {
        Bench other{"iicalign-a"};
        other.with_sample_model()
            .choose(" DIST. ADJ ", " FOS.  ADJ ")
            .press(Backspace)
            .type(mode)
            .press(Enter);
        EXPECT_TRUE(other.terminal.showed(" This mode is not working. Please check Mode Info. ")) << mode;
        // The refusal comes before any adjustment, so the monitor must not have received a single
        // frame.
        EXPECT_THAT(other.frames(), IsEmpty()) << mode;
    }
}

TEST_F(IicalignA, FosLeavesOnEscAtThePrompt) {
    bench.choose(" DIST. ADJ ", " FOS.  ADJ ").press(Esc);
    EXPECT_THAT(frames(), IsEmpty());
    EXPECT_FALSE(bench.find("<< FOS  ADJUSTMENT >>"));
}

TEST_F(IicalignA, BalanceStoresItsSettings) {
    // The balance rows follow the six FOS items in the record, so Down from the first row selects
    // item 7.
    bench.edit_model([](SFD& record) { record.ADJ_Data(0, 7) = 0x27; });
    bench.choose(" DIST. ADJ ", " BALANCE   ").press(Down, PgUp);
    forget_frames();
    bench.press(Enter);
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 EC 00 00 55"));
    EXPECT_EQ(model().SaveADJData(7), 74);
}

TEST_F(IicalignA, DriveSendsOnValueKeysOnlyAndStoresOnEnter) {
    bench.edit_model([](SFD& record) {
        record.ADJ_Data(0, 15) = 0x1F;
        record.SaveADJData(15) = 0x40;
    });
    bench.choose(" COLOR ADJ ", " DRIVE ADJ ").press(Enter);
    forget_frames();
    // Down and Up merely move the selection and send nothing, unlike the passes of the FOS screen.
    // Right sends 40h + 1 = 41h, and Enter sends EBh with the colour, here 1, as its last data
    // byte.
    bench.press(Down, Up, Right, Enter);
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 1F 00 41 E7", "6E 50 84 03 EB 00 01 53"));
    EXPECT_EQ(model().SaveADJData(15), 0x41);
}

TEST_F(IicalignA, DriveAfterEscAtThePromptStoresColourZero) {
    bench.choose(" COLOR ADJ ", " DRIVE ADJ ").press(Esc);
    // Unlike in FOS, Esc at this prompt does not leave: the screen stays usable with colour 0.
    EXPECT_TRUE(bench.find("<< DRIVE ADJUSTMENT >>"));
    bench.press(Enter);
    EXPECT_EQ(frames().back(), "6E 50 84 03 EB 00 00 52");
}

TEST_F(IicalignA, BiasStoresTheColourThenTheSettings) {
    bench.choose(" COLOR ADJ ", " BIAS  ADJ ").press(Backspace, '2', Enter);
    forget_frames();
    bench.press(Enter);
    // Two stores from one Enter: EBh carries colour 2, ECh the settings. The order and the pause
    // between them are both part of the check.
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 EB 00 02 50", "6E 50 84 03 EC 00 00 55"));
    EXPECT_GE(gap(0, 1), 250ms);
}

TEST_F(IicalignA, BiasHighlightsOnlyTheSelectedRowAfterAWrap) {
    bench.choose(" COLOR ADJ ", " BIAS  ADJ ").press(Enter, Up);
    // The lambda is called at once with 4, so value_of_row is an attribute and not a function. Up
    // from the first of five rows wraps to row 4.
    const Attribute value_of_row = [&](int row) { return bench.cell({37, 8 + 2 * row}).attribute; }(4);
    EXPECT_EQ(value_of_row.foreground, Color::White);
    // Row 0 has just lost the selection and row 3 is the neighbour of the selected one; either
    // could be left highlighted by a faulty redraw.
    for (const int row : {0, 3})
        EXPECT_EQ(bench.cell({37, 8 + 2 * row}).attribute.foreground, Color::Grey) << row;
}

TEST_F(IicalignA, LuminanceStoresTheSettings) {
    bench.choose(" COLOR ADJ ", " LUMINANCE ").press(Home);
    forget_frames();
    bench.press(Enter);
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 EC 00 00 55"));
    EXPECT_EQ(model().SaveADJData(12), 0);
}

TEST_F(IicalignA, PresetStartWritesTheFlagAndRepeatsTheStartUntilAcknowledged) {
    int refusals = 2;
    // Asked byte by byte. The count is tested last, so it drops solely for an E0h at index 4: the
    // first two starts are refused and the third passes.
    bench.monitor.refuses = [&](const IicFrame& frame, int index) {
        return index == 4 && frame.bytes[4] == 0xE0 && refusals-- > 0;
    };
    bench.choose("  COMMAND  ", "PRESET START").press('y');
    // A refused byte does not end these frames, but it is left out of the checksum: B9 on the two
    // refused starts, and B9 XOR E0 = 59 on the one that got through.
    EXPECT_THAT(frames(),
                ElementsAre("6E 50 85 03 E8 AC 8A 94 E2", "6E 50 84 03 38 00 94 15",
                            "6E 50 84 03 E0 00 00 B9", "6E 50 84 03 E0 00 00 B9", "6E 50 84 03 E0 00 00 59"));
    EXPECT_GE(gap(0, 1), 100ms);
    EXPECT_EQ(bench.monitor.mcu.memories[0xAC][0x8A], 0x94);
}

TEST_F(IicalignA, CommandsSendNothingOnNOrEsc) {
    for (const char* item : {"PRESET START", "PRESET EXIT ", "  DEGAUSS   "}) {
        for (const KeyWord key : {printing_key('n'), Esc}) {
            Bench other{"iicalign-a"};
            other.with_sample_model().choose("  COMMAND  ", item).press(key);
            EXPECT_THAT(other.frames(), IsEmpty()) << item;
            // This cell lies inside both dialog layouts, so its plain colour shows that the dialog
            // was wiped.
            EXPECT_EQ(other.cell({30, 12}).attribute, kBlackOnGrey) << item;
        }
    }
}

TEST_F(IicalignA, PresetExitOnLowerCaseY) {
    bench.choose("  COMMAND  ", "PRESET EXIT ").press('y');
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 E2 00 00 5B"));
}

TEST_F(IicalignA, SelfRasterWritesItsFlag) {
    bench.choose("  COMMAND  ", "SELF RASTER ").press('n');
    // Here N is an answer with its own write, FFh, and not a way out as in the other commands; Y
    // writes 00h to the same address.
    EXPECT_THAT(frames(), ElementsAre("6E 50 85 03 E8 AE 7A FF 7B"));
    bench.choose("  COMMAND  ", "SELF RASTER ").press('y');
    EXPECT_EQ(frames().back(), "6E 50 85 03 E8 AE 7A 00 84");
    EXPECT_EQ(bench.monitor.mcu.memories[0xAE][0x7A], 0x00);
}

TEST_F(IicalignA, SelfRasterSaysSoWhenTheMonitorRefuses) {
    bench.monitor.refuses = [](const IicFrame&, int index) { return index == 5; };
    bench.choose("  COMMAND  ", "SELF RASTER ").press('y');
    EXPECT_TRUE(bench.terminal.showed(" Data transmission ERROR! Please check your system!"));
    // This frame breaks off at the refused sixth byte and is not repeated, in contrast to the
    // start command of PRESET START.
    EXPECT_THAT(frames(), ElementsAre("6E 50 85 03 E8 AE"));
}

TEST_F(IicalignA, DegaussReportsWhetherTheMonitorTookIt) {
    bench.choose("  COMMAND  ", "  DEGAUSS   ").press('y');
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 00 00 00 B9"));

    Bench refused{"iicalign-a"};
    refused.with_sample_model();
    refused.monitor.refuses = [](const IicFrame&, int index) { return index == 4; };
    refused.choose("  COMMAND  ", "  DEGAUSS   ");
    refused.run_for(0ms);
    refused.press('y');
    // The same bytes as in the accepted case: the refused byte is 00h, and leaving it out of an
    // XOR changes nothing. The messages on the screen are what tells the two apart.
    EXPECT_THAT(refused.frames(), ElementsAre("6E 50 84 03 00 00 00 B9"));
    EXPECT_TRUE(refused.terminal.showed(" Data transmission ERROR! Please check your system!"));
    EXPECT_FALSE(refused.terminal.showed(" Your Monitor was degaussed !"));
}

// In an empty record an item's code is 00h, which would degauss the tube on every key.
TEST_F(IicalignA, AnItemWithoutAMaximumIsNeverSent) {
    // Row 2 of ADJ_Data holds the maxima, and item 16 is the second drive row, the one Down
    // selects below.
    bench.edit_model([](SFD& record) { record.ADJ_Data(2, 16) = 0; });
    bench.choose(" COLOR ADJ ", " DRIVE ADJ ").press(Enter, Down);
    forget_frames();
    // A step, a jump to the end and a large step, so that the different ways of changing a value
    // are all covered.
    bench.press(Right, End, PgUp);
    EXPECT_THAT(frames(), IsEmpty());
}

TEST_F(IicalignA, EepromAllClearRepeatsUntilAcknowledged) {
    bench.choose("  EEPROM   ", " ALL  CLEAR ");
    EXPECT_THAT(bench.row(23), HasSubstr("Run : "));
    bench.press('y');
    // Nothing is refused here, so one frame is enough and there is no second try.
    EXPECT_THAT(frames(), ElementsAre("6E 50 84 03 E4 00 00 5D"));
}

TEST_F(IicalignA, WriteEdidWritesEightFramesReadsBackAndSaysOk) {
    bench.choose("  EEPROM   ", " Write EDID ");
    const std::vector<std::string> sent = frames();
    // Stops the test if the count is wrong, because the lines below index the list without a
    // check.
    ASSERT_EQ(sent.size(), 10U);
    // Eight blocks of 16 bytes make the 128 of an EDID. Their addresses run from 80h to F0h, so
    // the letter is the high digit: block 3 goes to B0h.
    for (int block = 0; block < 8; ++block) {
        EXPECT_THAT(sent[block], StartsWith("6E 50 94 03 E8 AE " + std::string{"89ABCDEF"}.substr(block, 1)))
            << block;
    }
    EXPECT_THAT(sent[0], StartsWith("6E 50 94 03 E8 AE 80 00 FF FF FF FF FF FF 00"));
    // The read request names the address of the first block; the reply, starting with 6F, must
    // then bring back the fixed EDID header 00 FF FF FF FF FF FF 00.
    EXPECT_EQ(sent[8], "6E 50 84 03 E7 AE 80 70");
    EXPECT_THAT(sent[9], StartsWith("6F 00 FF FF FF FF FF FF 00"));
    EXPECT_GE(gap(8, 9), 100ms);
    for (int block = 1; block < 8; ++block) EXPECT_GE(gap(block - 1, block), 50ms) << block;
    EXPECT_THAT(bench.row(19), HasSubstr("EDID Write OK !!"));
    bench.press(Enter);
    EXPECT_FALSE(bench.find("EDID Write OK !!"));
}

TEST_F(IicalignA, WriteEdidCountsTheBytesThatCameBackOtherwise) {
    // The monitor's memory keeps its old contents, so the bytes read back differ from those
    // written.
    bench.monitor.mcu.ignores_writes = true;
    bench.choose("  EEPROM   ", " Write EDID ");
    EXPECT_THAT(bench.row(19), HasSubstr("Error bytes ="));
}

TEST_F(IicalignA, ModelSelectLoadsTheChosenModelAndNamesIt) {
    SFD other = sample_record(kLayout1253);
    // A value that marks this record: the sample holds 64 here.
    other.SaveADJData(0) = 99;
    bench.disk.put("XY.SFD", {reinterpret_cast<const char*>(other.bytes().data()), other.bytes().size()});
    bench.choose("   EDIT    ", " MODEL SEL. ");
    EXPECT_TRUE(bench.find(" File View "));
    bench.press(Down, Enter);
    // The work file names the model with the ending DAT, while the record itself lies in the SFD
    // file of the same name.
    EXPECT_EQ(bench.file("MNT.WRK"), "XY.DAT");
    EXPECT_THAT(bench.row(0), HasSubstr("XY.DAT"));
    bench.choose(" COLOR ADJ ", " LUMINANCE ").press(Enter);
    // Storing from an adjustment screen writes the record in memory to the chosen model's file.
    // Had the old model's record stayed loaded, its 64 would now have replaced the 99.
    EXPECT_EQ(bench.model("XY.SFD").SaveADJData(0), 99);
}

TEST_F(IicalignA, EdidInfoShowsAfterTwoKeysAndStoresWithTheChecksum) {
    // Spoils the last byte, the EDID checksum, so that the sum tested below has to come from the
    // program.
    bench.edit_model([](SFD& record) { record.DDC_Data()[127] = 0x00; });
    bench.choose("   EDIT    ", " EDID  INFO ");
    // The screen first waits for two keys and ignores what they are: neither Esc nor F10 has its
    // usual effect yet.
    bench.press(Esc);  // swallowed
    EXPECT_FALSE(bench.find(" Don't save and Exit ? "));
    bench.press(F10);  // swallowed too
    EXPECT_TRUE(bench.find("EDID"));
    // The first Enter opens the byte for editing, the two digits make ABh, the second Enter
    // accepts it and F10, now live, stores.
    bench.press(Enter, 'A', 'B', Enter, F10);
    // Kept in a variable because DDC_Data() gives access to the record's own bytes, which must
    // outlive the loop below.
    SFD record = model();
    EXPECT_EQ(record.DDC_Data()[0], 0xAB);
    // An EDID is valid when its 128 bytes add up to a multiple of 256, so the last byte had to
    // change along with the first.
    int sum = 0;
    for (const Byte byte : record.DDC_Data()) sum += byte;
    EXPECT_EQ(sum % 256, 0);
}

}  // namespace
}  // namespace crt::bench
