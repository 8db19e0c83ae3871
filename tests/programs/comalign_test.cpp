// What each serial program sends, and when: every byte after the pause before it, in milliseconds.
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

using enum KeyWord;

// One visit to a screen, told in two parts: the bytes sent by opening it and the bytes sent by the
// keys that follow. The two timelines are owned strings because many rows build them with
// operator+ from kSlowOpen or kFastOpen; the views point at string literals. An entry such as "+20
// E4" is a pause of 20 ms and then the byte E4h.
struct Visit {
    std::string_view program;
    std::string_view bar;   // the bar item; for a chassis without pull-downs, its hot key
    std::string_view item;  // the pull-down's item
    // Empty when opening sends nothing, as for a command that first asks for 'y'.
    std::string opened;
    // Pressed one at a time; a key the screen does not take, like 'x' before 'y', adds nothing to
    // the timeline.
    std::vector<Press> keys;
    // A wait at the end of one step counts in the pause before the next byte. In comalign-a, {End,
    // Right} gives +20 before the first E4h but +40 before the second, 20 ms of it left over from
    // the step before.
    std::string then;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Visit.
// Without it, a failure would show the raw bytes of the struct in place of the program and item.
void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.program << " /" << visit.bar << " /" << visit.item;
}

class SerialVisit : public ::testing::TestWithParam<Visit> {};

TEST_P(SerialVisit, SendsTheseBytesWithThesePauses) {
    const Visit& visit = GetParam();
    Bench bench{visit.program};
    bench.start();
    // Drops whatever the start put on the line, so that `opened` holds only the bytes of the
    // visit.
    bench.com1.restart();
    // An empty item marks a chassis driven by hot keys. front() needs a character, so `bar` must
    // not be empty in such a row.
    if (visit.item.empty()) {
        bench.press(visit.bar.front());
    } else {
        bench.choose(visit.bar, visit.item);
    }
    EXPECT_EQ(bench.com1.timeline(), visit.opened);
    // Splits the visit: without it the bytes of opening would come again in front of those of the
    // keys.
    bench.com1.restart();
    for (const Press& key : visit.keys) bench.press(key);
    EXPECT_EQ(bench.com1.timeline(), visit.then);
}

// The link open command: four copies of FCh, each after its pause, the slow form 100 ms after the call.
const std::string kSlowOpen = "+115 FC +15 FC +15 FC +15 FC";
// The fast form has no 100 ms before it: 4 * 10 = 40 ms in all, against 160 ms for the slow one.
const std::string kFastOpen = "+10 FC +10 FC +10 FC +10 FC";

// Each byte goes out twice, except the port dialog's single A3h. FOS and ABL values open at 40h,
// so Right gives 41h, Left 3Fh and PgUp 4Ah, ten more; Home and End give 00h and 7Fh, and a Right
// at 7Fh sends 7Fh again. In COLOR_TEMP. one Left sends 03h, so the choice runs round from the
// first to the last. HOLD ADJ opens with F6h and ends with F7h on Esc and on Enter alike, but
// Enter sends F1h first and F7h 510 ms later.
INSTANTIATE_TEST_SUITE_P(
    ComalignA, SerialVisit,
    ::testing::Values(
        Visit{"comalign-a",
              " HOLD / FOS",
              " FOS    ADJ",
              "",
              {End, Right},
              "+20 E4 +10 E4 +10 7F +10 7F +40 E4 +10 E4 +10 7F +10 7F"},
        Visit{"comalign-a", " HOLD / FOS", " FOS    ADJ", "", {Up, Left}, "+20 E5 +10 E5 +10 3F +10 3F"},
        Visit{"comalign-a", " COLOR  ADJ", " ABL ADJUST  ", "+10 EA +10 EA +10 7F +10 7F", {Up, Down}, ""},
        Visit{"comalign-a", "  COMMAND  ", " USER ALL  DEL.", "", {'y'}, "+10 F8 +10 F8"},
        Visit{"comalign-a", " HOLD / FOS", " FOS    ADJ", "", {Right}, "+20 E4 +10 E4 +10 41 +10 41"},
        Visit{"comalign-a",
              " HOLD / FOS",
              " FOS    ADJ",
              "",
              {End, Home},
              "+20 E4 +10 E4 +10 7F +10 7F +40 E4 +10 E4 +10 00 +10 00"},
        Visit{"comalign-a", " HOLD / FOS", " FOS    ADJ", "", {Enter}, "+10 F1 +10 F1"},
        Visit{"comalign-a",
              " HOLD / FOS",
              " HOLD   ADJ",
              "+10 F6 +10 F6",
              {Down, Right},
              "+20 C5 +10 C5 +10 0E +10 0E"},
        Visit{"comalign-a",
              " HOLD / FOS",
              " HOLD   ADJ",
              "+10 F6 +10 F6",
              {Enter},
              "+10 F1 +10 F1 +510 F7 +10 F7"},
        Visit{"comalign-a", " HOLD / FOS", " HOLD   ADJ", "+10 F6 +10 F6", {Esc}, "+20 F7 +10 F7"},
        Visit{"comalign-a", " HOLD / FOS", " SYSTEM ADJ", "+10 E4 +10 E4 +10 7F +10 7F", {Esc}, ""},
        Visit{"comalign-a", " COLOR  ADJ", " COLOR1  ADJ.", "", {Enter}, "+20 FC +10 FC"},
        Visit{"comalign-a",
              " COLOR  ADJ",
              " BRT1 / CONT1",
              "+10 E9 +10 E9 +10 7F +10 7F +30 EA +10 EA +10 7F +10 7F",
              {Enter},
              "+20 FC +10 FC"},
        Visit{"comalign-a",
              " COLOR  ADJ",
              " BRT2 / CONT2",
              "+10 E9 +10 E9 +10 7F +10 7F +30 EA +10 EA +10 7F +10 7F",
              {Down, Right, Enter},
              "+20 A9 +10 A9 +10 0E +10 0E +40 FD +10 FD"},
        Visit{"comalign-a",
              " COLOR  ADJ",
              " COLOR_TEMP. ",
              "",
              {Left, Enter},
              "+10 EB +10 EB +30 03 +10 03 +30 F1 +10 F1"},
        Visit{"comalign-a",
              " COLOR  ADJ",
              " ABL ADJUST  ",
              "+10 EA +10 EA +10 7F +10 7F",
              {PgUp, Enter},
              "+20 ED +10 ED +10 4A +10 4A +30 F1 +10 F1"},
        Visit{"comalign-a", "  COMMAND  ", " FACTORY   ON  ", "", {'x', 'y'}, "+10 F3 +10 F3"},
        Visit{"comalign-a", "  COMMAND  ", " FACTORY   OFF ", "", {'Y'}, "+10 F4 +10 F4"},
        Visit{"comalign-a", "  COMMAND  ", " FAC. ALL  DEL.", "", {'y'}, "+10 F5 +10 F5"},
        Visit{"comalign-a", "  COMMAND  ", " USER ALL  DEL.", "", {'x', Esc}, ""},
        Visit{"comalign-a", "  EEPROM  ", "EEPROM CLEAR", "", {'y'}, "+10 D5 +10 D5"},
        Visit{"comalign-a", " COM / EXIT", " COM PORT ", "", {Enter}, "+0 A3"}));

// Bytes are doubled as in comalign-a, but an adjustment's value waits 20 ms after its command
// instead of 10. BRT ADJUST opens by sending E9h with 7Fh, the first Down sends that again and the
// second sends 40h, so moving between rows can send bytes with no value changed. Items named
// almost as in comalign-a behave differently: opening ABL ADJUST sends nothing here, and Enter in
// COLOR1 ADJ sends F1h instead of FCh.
INSTANTIATE_TEST_SUITE_P(
    ComalignB, SerialVisit,
    ::testing::Values(
        Visit{"comalign-b", "  COMMAND  ", " FACTORY  ON  ", "", {'y'}, "+10 F3 +10 F3"},
        Visit{"comalign-b", "  COMMAND  ", " FACTORY  OFF ", "", {'y'}, "+10 F4 +10 F4"},
        Visit{"comalign-b", "  EEPROM   ", "EEPROM CLEAR", "", {'y'}, "+10 D5 +10 D5"},
        Visit{"comalign-b",
              " COLOR ADJ.",
              " COLOR_TEMP.",
              "",
              {Right, Enter},
              "+10 EB +10 EB +30 01 +10 01 +30 F1 +10 F1"},
        Visit{"comalign-b", " COM / EXIT", " COM PORT", "", {Enter}, "+0 A3"},
        Visit{"comalign-b", " FOS / HOLD", " FOS    ADJ", "", {Right}, "+20 E4 +10 E4 +20 41 +10 41"},
        Visit{"comalign-b", " COLOR ADJ.", " COLOR1 ADJ", "", {Enter}, "+10 F1 +10 F1"},
        Visit{"comalign-b",
              " COLOR ADJ.",
              " CONT SLOPE",
              "+10 EA +10 EA +20 7F +10 7F",
              {Enter},
              "+10 F1 +10 F1"},
        Visit{"comalign-b",
              " COLOR ADJ.",
              " BRT ADJUST",
              "+10 E9 +10 E9 +20 7F +10 7F",
              {Down, Down},
              "+10 E9 +10 E9 +20 7F +10 7F +30 E9 +10 E9 +20 40 +10 40"},
        Visit{"comalign-b", " COLOR ADJ.", " ABL ADJUST ", "", {Left}, "+20 ED +10 ED +20 3F +10 3F"},
        Visit{"comalign-b", "  COMMAND  ", " USER ALL DEL.", "", {'y'}, "+10 F8 +10 F8"}));

// Commands go out four times, adjustment steps three times. A screen opens the link as it appears,
// a command only after 'y'. Home and End change places on the second DRIVE row: C2h gets 7Fh from
// Home and 00h from End, while C1h gets 00h from Home. In DRIVE and BIAS the first Enter sends
// nothing and costs 100 ms, hence +215 instead of +115. OPTION SEL sets one bit for each of three
// rows: 1 + 2 + 4 = 07h. F7h is USER ALL DEL. here, though it ends HOLD ADJ in comalign-a.
INSTANTIATE_TEST_SUITE_P(
    ComalignCd, SerialVisit,
    ::testing::Values(
        Visit{"comalign-c",
              "  COMMAND  ",
              " FACTORY  ON   ",
              "",
              {'y'},
              kSlowOpen + " +115 F3 +15 F3 +15 F3 +15 F3"},
        Visit{"comalign-c",
              "  COMMAND  ",
              " FACTORY  OFF  ",
              "",
              {'y'},
              kSlowOpen + " +115 F4 +15 F4 +15 F4 +15 F4"},
        Visit{"comalign-c",
              "  COMMAND  ",
              " FAC. ALL DEL. ",
              "",
              {'y'},
              kSlowOpen + " +115 F5 +15 F5 +15 F5 +15 F5"},
        Visit{"comalign-c",
              "  EEPROM   ",
              "EEPROM CLEAR",
              "",
              {'y'},
              kSlowOpen + " +115 D5 +15 D5 +15 D5 +15 D5"},
        Visit{"comalign-d",
              "  COMMAND  ",
              " FACTORY ON    ",
              "",
              {'y'},
              kSlowOpen + " +115 F3 +15 F3 +15 F3 +15 F3"},
        Visit{"comalign-d",
              "  COMMAND  ",
              " FACTORY OFF   ",
              "",
              {'y'},
              kSlowOpen + " +115 F4 +15 F4 +15 F4 +15 F4"},
        Visit{"comalign-d",
              "  COMMAND  ",
              " FAC. ALL DEL. ",
              "",
              {'y'},
              kSlowOpen + " +115 F5 +15 F5 +15 F5 +15 F5"},
        Visit{"comalign-d",
              "  COMMAND  ",
              " USER ALL DEL. ",
              "",
              {'y'},
              kSlowOpen + " +115 F7 +15 F7 +15 F7 +15 F7"},
        Visit{"comalign-d", " SET / EXIT", " COM PORT", "", {Enter}, "+0 A3"},
        Visit{"comalign-c",
              "  FOS ADJ. ",
              " FOS  ADJ.  ",
              kSlowOpen,
              {Right},
              "+25 E4 +15 E4 +15 E4 +30 41 +15 41 +15 41"},
        Visit{"comalign-c", "  FOS ADJ. ", " FOS  ADJ.  ", kSlowOpen, {Esc}, "+115 FD +15 FD +15 FD +15 FD"},
        Visit{"comalign-c",
              "  FOS ADJ. ",
              " FOS  ADJ.  ",
              kSlowOpen,
              {Enter},
              "+115 FC +15 FC +15 FC +15 FC +115 F1 +15 F1 +15 F1 +15 F1"},
        Visit{"comalign-c",
              " COLOR ADJ.",
              " DRIVE  ADJ. ",
              kSlowOpen,
              {Down, Home, End},
              "+25 C2 +15 C2 +15 C2 +30 7F +15 7F +15 7F +55 C2 +15 C2 +15 C2 +30 00 +15 00 +15 00"},
        Visit{"comalign-c",
              " COLOR ADJ.",
              " DRIVE  ADJ. ",
              kSlowOpen,
              {Home},
              "+25 C1 +15 C1 +15 C1 +30 00 +15 00 +15 00"},
        Visit{"comalign-c",
              " COLOR ADJ.",
              " DRIVE  ADJ. ",
              kSlowOpen,
              {Enter, Enter},
              "+215 FC +15 FC +15 FC +15 FC +115 FA +15 FA +15 FA +15 FA"},
        Visit{"comalign-c",
              " COLOR ADJ.",
              " BIAS   ADJ. ",
              kSlowOpen,
              {Enter, Esc},
              "+215 FD +15 FD +15 FD +15 FD"},
        Visit{"comalign-c",
              " COLOR ADJ.",
              " COLOR_TEMP. ",
              kSlowOpen,
              {Left, Enter},
              "+115 FC +15 FC +15 FC +15 FC +115 CA +15 CA +15 CA +15 CA +45 02 +15 02 +15 02 +15 02 "
              "+145 FC +15 FC +15 FC +15 FC +115 F1 +15 F1 +15 F1 +15 F1"},
        Visit{"comalign-c",
              " COLOR ADJ.",
              " EXT BRT/CONT",
              kSlowOpen,
              {Down, PgDn},
              "+25 EA +15 EA +15 EA +30 36 +15 36 +15 36"},
        Visit{"comalign-c",
              "  FOS ADJ. ",
              " OPTION SEL ",
              kSlowOpen,
              {Right, Down, Right, Down, Right, Enter},
              "+115 FC +15 FC +15 FC +15 FC +115 CD +15 CD +15 CD +15 CD +45 07 +15 07 +15 07 +15 07 "
              "+145 FC +15 FC +15 FC +15 FC +115 F1 +15 F1 +15 F1 +15 F1"},
        Visit{"comalign-c",
              "  COMMAND  ",
              " USER ALL DEL. ",
              "",
              {'y'},
              "+115 FC +15 FC +15 FC +15 FC +115 F7 +15 F7 +15 F7 +15 F7"},
        Visit{"comalign-c", " SET / EXIT", " COM PORT", "", {Enter}, "+0 A3"},
        Visit{"comalign-d",
              " COLOR ADJ.",
              " ABL    ADJ. ",
              kSlowOpen,
              {Enter},
              "+115 FC +15 FC +15 FC +15 FC +115 F1 +15 F1 +15 F1 +15 F1 +115 FD +15 FD +15 FD +15 FD"},
        Visit{"comalign-d",
              "  FOS ADJ. ",
              " MORE ADJ.  ",
              kSlowOpen,
              {Up, Right},
              "+25 EF +15 EF +15 EF +30 41 +15 41 +15 41"},
        Visit{"comalign-d",
              "  EEPROM   ",
              " EEPROM CLEAR ",
              "",
              {'y'},
              "+115 FC +15 FC +15 FC +15 FC +115 D5 +15 D5 +15 D5 +15 D5"}));

// Three and four copies as in comalign-c, but 10 ms apart instead of 15; a command still follows
// the link open by 110 ms. The two rows with a double Enter send FAh, or FBh where Right comes in
// between, then FCh, and 210 ms later FCh and F1h. CONT_SLOPE then closes with FDh, RGB ADJUST
// does not. End in CONT_SLOPE gives 1Fh, so its range is shorter than the usual 7Fh. Esc sends FDh
// from ABL ADJUST but nothing from SUB BRIGHT, though both opened the link.
INSTANTIATE_TEST_SUITE_P(
    ComalignE, SerialVisit,
    ::testing::Values(
        Visit{"comalign-e",
              "  COMMAND  ",
              " FACTORY OFF  ",
              "",
              {'y'},
              kFastOpen + " +110 F4 +10 F4 +10 F4 +10 F4"},
        Visit{"comalign-e",
              "  COMMAND  ",
              " FAC. ALL DEL.",
              "",
              {'y'},
              kFastOpen + " +110 F5 +10 F5 +10 F5 +10 F5"},
        Visit{"comalign-e",
              "  COMMAND  ",
              " USER ALL DEL.",
              "",
              {'y'},
              kFastOpen + " +110 F7 +10 F7 +10 F7 +10 F7"},
        Visit{"comalign-e",
              "  EEPROM   ",
              " EEPROM CLEAR ",
              "",
              {'y'},
              kFastOpen + " +110 D5 +10 D5 +10 D5 +10 D5"},
        Visit{"comalign-e", " SET / EXIT", " COM PORT", "", {Enter}, "+0 A3"},
        Visit{"comalign-e",
              "  FOS ADJ. ",
              " FOS ADJ. ",
              kFastOpen,
              {Right},
              "+20 E4 +10 E4 +10 E4 +20 41 +10 41 +10 41"},
        Visit{"comalign-e",
              " COLOR ADJ.",
              " RGB ADJUST  ",
              kFastOpen,
              {Down, Down, Home},
              "+20 C3 +10 C3 +10 C3 +20 00 +10 00 +10 00"},
        Visit{"comalign-e",
              " COLOR ADJ.",
              " RGB ADJUST  ",
              kFastOpen,
              {Enter, Right, Enter},
              "+10 FC +10 FC +10 FC +10 FC +110 FB +10 FB +10 FB +10 FB +110 FC +10 FC +10 FC +10 FC "
              "+210 FC +10 FC +10 FC +10 FC +110 F1 +10 F1 +10 F1 +10 F1"},
        Visit{"comalign-e", " COLOR ADJ.", " SUB BRIGHT  ", kFastOpen, {Esc}, ""},
        Visit{"comalign-e", " COLOR ADJ.", " ABL ADJUST  ", kFastOpen, {Esc}, "+10 FD +10 FD +10 FD +10 FD"},
        Visit{"comalign-e",
              " COLOR ADJ.",
              " CONT_SLOPE  ",
              kFastOpen,
              {End},
              "+20 C9 +10 C9 +10 C9 +20 1F +10 1F +10 1F"},
        Visit{"comalign-e",
              " COLOR ADJ.",
              " CONT_SLOPE  ",
              kFastOpen,
              {Enter, Enter},
              "+10 FC +10 FC +10 FC +10 FC +110 FA +10 FA +10 FA +10 FA +110 FC +10 FC +10 FC +10 FC "
              "+210 FC +10 FC +10 FC +10 FC +110 F1 +10 F1 +10 F1 +10 F1 +10 FD +10 FD +10 FD +10 FD"},
        Visit{"comalign-e",
              " COLOR ADJ.",
              " COLOR_TEMP. ",
              kFastOpen,
              {Right, Enter},
              "+10 FC +10 FC +10 FC +10 FC +110 CA +10 CA +10 CA +10 CA +30 01 +10 01 +10 01 +10 01 "
              "+30 FC +10 FC +10 FC +10 FC +110 F1 +10 F1 +10 F1 +10 F1"},
        Visit{"comalign-e",
              "  COMMAND  ",
              " FACTORY ON   ",
              "",
              {'y'},
              "+10 FC +10 FC +10 FC +10 FC +110 F3 +10 F3 +10 F3 +10 F3"}));

// The fifth FOS row of comalign-f steps from 20h, so Right gives 21h, and its F7h at the end of
// HOLD ADJ. waits 60 ms, not the 20 of comalign-a. In comalign-g, A3h is the first FOS command,
// while its port dialog sends nothing on Enter where the others send A3h. Its copies are 20 ms
// apart in an adjustment and 10 in a command. The comalign-h rows leave the item empty and give a
// hot key as the bar.
INSTANTIATE_TEST_SUITE_P(
    ComalignFgh, SerialVisit,
    ::testing::Values(
        Visit{"comalign-f", "  COMMAND  ", " FACTORY   ON  ", "", {'y'}, "+10 F3 +10 F3"},
        Visit{"comalign-f", "  COMMAND  ", " FACTORY   OFF ", "", {'y'}, "+10 F4 +10 F4"},
        Visit{"comalign-f", "  COMMAND  ", " USER ALL  DEL.", "", {'y'}, "+10 F8 +10 F8"},
        Visit{"comalign-f", "  EEPROM   ", "EEPROM CLEAR", "", {'y'}, "+10 D5 +10 D5"},
        Visit{"comalign-g", "  COMMAND  ", " FACT. ON  ", "", {'y'}, "+10 B3 +10 B3"},
        Visit{"comalign-g", "  COMMAND  ", " FACT. OFF ", "", {'y'}, "+10 B4 +10 B4"},
        Visit{"comalign-g", "  COMMAND  ", " USER  DEL.", "", {'y'}, "+10 B6 +10 B6"},
        Visit{"comalign-g", "  EEPROM   ", " EEPROM  CLEAR ", "", {'y'}, "+10 D5 +10 D5"},
        Visit{"comalign-f",
              "  FOS ADJ. ",
              " FOS ADJ. ",
              "",
              {Down, Down, Down, Down, Right},
              "+20 E8 +10 E8 +20 21 +10 21"},
        Visit{"comalign-f", "  FOS ADJ. ", " FOS ADJ. ", "", {Enter}, "+10 F1 +10 F1"},
        Visit{"comalign-f", "  HOLD ADJ.", " HOLD ADJ. ", "+10 F6 +10 F6", {Esc}, "+60 F7 +10 F7"},
        Visit{"comalign-f", " PORT/EXIT ", " PORT SET ", "", {Enter}, "+0 A3"},
        Visit{"comalign-g", "  FOS ADJ. ", " FOS ADJ. ", "", {Right}, "+10 A3 +20 A3 +40 41 +20 41"},
        Visit{"comalign-g", "  FOS ADJ. ", " FOS ADJ. ", "", {Enter}, "+10 B8 +10 B8"},
        Visit{"comalign-g", "  COMMAND  ", " FACT. DEL.", "", {'y'}, "+10 B7 +10 B7"},
        Visit{"comalign-g", "  EEPROM   ", " DISABLE S_RAST ", "", {'y'}, "+10 BA +10 BA"},
        Visit{"comalign-g", "  COM SET  ", " PORT SET ", "", {Enter}, ""},
        Visit{"comalign-h", "f", "", "", {Right}, "+20 E4 +10 E4 +10 41 +10 41"},
        Visit{"comalign-h", "f", "", "", {Enter}, ""}, Visit{"comalign-h", "l", "", "", {Enter}, "+0 A3"}));

// The operator's own EXT-BRIGHT comes back from a visit that held it, though the monitor was not told.
TEST(ComalignB, SubBrightGivesExtBrightItsValueBack) {
    Bench bench{"comalign-b"};
    // Opening sends 7Fh for E9h and Esc does not take it back, so the second visit finds the
    // monitor at 7Fh while the program must still know 40h.
    bench.choose(" COLOR ADJ.", " BRT ADJUST").press(Esc);
    bench.choose(" COLOR ADJ.", " BRT ADJUST");
    bench.com1.restart();
    bench.press(Down, Down);
    // The first Down repeats the held 7Fh; the second comes to EXT-BRIGHT itself and sends its own
    // 40h. Had the 7Fh of the first visit been kept, both pairs would end alike.
    EXPECT_EQ(bench.com1.text(), "E9 E9 7F 7F E9 E9 40 40");
}

// As after a step, before any key: the value and the item's title blink, the screen's title does not.
TEST(ComalignB, AblOpensWithItsLineBlinking) {
    Bench bench{"comalign-b"};
    bench.choose(" COLOR ADJ.", " ABL ADJUST ");
    // cell() takes the column, then the row: the two blinking cells lie on rows 17 and 16, the
    // steady title on row 12.
    EXPECT_EQ(bench.cell({37, 17}).attribute, blinking(kWhiteOnBlue));
    EXPECT_EQ(bench.cell({52, 16}).attribute, blinking(kWhiteOnBlue));
    EXPECT_EQ(bench.cell({44, 12}).attribute, kWhiteOnBlue);
    EXPECT_EQ(bench.row(12).substr(44, 20), "<< ABL ADJUSTMENT >>");
}

TEST(ComalignA, ColorTemperatureOpensOnTheModeLastSent) {
    Bench bench{"comalign-a"};
    // Enter sends the mode and also leaves the screen, so the second choose() needs no Esc. Two
    // Rights reach the choice at column 54; its neighbours at 40 and 68 must stay unlit, or the
    // screen would have opened beside the last mode or on two at once.
    bench.choose(" COLOR  ADJ", " COLOR_TEMP. ").press(Right, Right, Enter);
    bench.choose(" COLOR  ADJ", " COLOR_TEMP. ");
    EXPECT_EQ(bench.cell({54, 18}).attribute, blinking(kWhiteOnMagenta));
    EXPECT_EQ(bench.cell({40, 18}).attribute, kWhiteOnBlue);
    EXPECT_EQ(bench.cell({68, 18}).attribute, kWhiteOnBlue);
}

struct Title {
    std::string_view program;
    // nullopt means that there is no MNT.WRK on the disk at all, which is not the same as an empty
    // one.
    std::optional<std::string_view> work_file;
    std::string_view shown;  // from column 45
};

class SerialTitle : public ::testing::TestWithParam<Title> {};

TEST_P(SerialTitle, ShowsTheWorkNameAsItsChassisDoes) {
    Bench bench{GetParam().program};
    if (GetParam().work_file) bench.disk.put("MNT.WRK", *GetParam().work_file);
    bench.start();
    // Compares as many columns as `shown` has, so the border or '>' at its end proves where the
    // name field stops.
    EXPECT_EQ(bench.row(0).substr(45, GetParam().shown.size()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(All, SerialTitle,
                         ::testing::Values(Title{"comalign-b", std::nullopt, "             >>\xB0"},
                                           Title{"comalign-b", "TWENTYTWOCHARACTERS.DAT",
                                                 "TWENTYTWOCHARACTERS.DA\xB1"},
                                           Title{"comalign-c", std::nullopt, "               \xB0"},
                                           Title{"comalign-c", "ABC.DAT", "        ABC.DAT\xB0"},
                                           Title{"comalign-c", "FIFTEENCHARS.DAT", " FIFTEENCHARS.D\xB0"},
                                           Title{"comalign-d", "ABC.DAT\r\n", "ABC.DAT      >>"},
                                           Title{"comalign-h", "FIFTEENCHARS.DAT", "FIFTEENCHARS.D>"}));

// A program and the line speed it opens COM1 at before the port dialog changes anything.
struct Rate {
    std::string_view program;
    int baud;
};

class SerialRate : public ::testing::TestWithParam<Rate> {};

TEST_P(SerialRate, OpensCom1AtItsRate) {
    Bench bench{GetParam().program};
    bench.start();
    EXPECT_TRUE(bench.com1.is_open());
    EXPECT_EQ(bench.com1.baud, GetParam().baud);
}

// comalign-a, c, d and e start at 9600, the other four at 2400. The baud pages in the port dialog
// table below light the same rate, so a change here also changes `chosen_column` there.
INSTANTIATE_TEST_SUITE_P(All, SerialRate,
                         ::testing::Values(Rate{"comalign-a", 9600}, Rate{"comalign-b", 2400},
                                           Rate{"comalign-c", 9600}, Rate{"comalign-d", 9600},
                                           Rate{"comalign-e", 9600}, Rate{"comalign-f", 2400},
                                           Rate{"comalign-g", 2400}, Rate{"comalign-h", 2400}));

// Where the port dialog puts its title, its prompt and its two choices, and which choice it shows as taken.
struct PortScreen {
    std::string_view program;
    std::string_view bar;
    std::string_view item;
    // Pressed after the dialog opens: Up or Down may turn to the baud page, and Right moves the
    // choice.
    std::vector<Press> keys;
    int title_row;
    std::string title;
    int prompt_row;
    std::string prompt;
    int choice_row;
    // Exactly four characters, read from column 31; `right` is read from column 46.
    std::string left;
    std::string right;
    // Either 31 or 46, the first column of a choice. The test finds the other choice by
    // subtracting this from 77, so a different number would look at the wrong cell.
    int chosen_column;
};

class SerialPortDialog : public ::testing::TestWithParam<PortScreen> {};

TEST_P(SerialPortDialog, ShowsItsPageAtItsPlaces) {
    const PortScreen& screen = GetParam();
    Bench bench{screen.program};
    bench.choose(screen.bar, screen.item);
    for (const Press& key : screen.keys) bench.press(key);
    EXPECT_EQ(bench.row(screen.title_row).substr(32, screen.title.size()), screen.title);
    EXPECT_EQ(bench.row(screen.prompt_row).substr(28, screen.prompt.size()), screen.prompt);
    EXPECT_EQ(bench.row(screen.choice_row).substr(31, 4), screen.left);
    EXPECT_EQ(bench.row(screen.choice_row).substr(46, 4), screen.right);
    EXPECT_EQ(bench.cell({screen.chosen_column, screen.choice_row}).attribute, kWhiteOnMagenta);
    // 77 is 31 + 46: with 31 chosen this looks at 46, and the reverse. It proves that the other
    // choice is not lit as well.
    EXPECT_EQ(bench.cell({77 - screen.chosen_column, screen.choice_row}).attribute, kBlackOnGrey);
}

// Up and Down both lead from the port page to the baud page, as comalign-a shows with Up and
// comalign-b with Down. comalign-c stays on the port page after Up, and Right then lights COM2 at
// 46. The baud page opens on the rate in use: 9600 at 46 for comalign-a, 2400 at 31 for
// comalign-b. comalign-g puts its prompt and choices on rows 13 and 16 instead of 14 and 18.
INSTANTIATE_TEST_SUITE_P(All, SerialPortDialog,
                         ::testing::Values(PortScreen{"comalign-a",
                                                      " COM / EXIT",
                                                      " COM PORT ",
                                                      {},
                                                      11,
                                                      "<< SET COM PORT >>",
                                                      14,
                                                      " Select COM1 or COM2 !!!",
                                                      18,
                                                      "COM1",
                                                      "COM2",
                                                      31},
                                           PortScreen{"comalign-a",
                                                      " COM / EXIT",
                                                      " COM PORT ",
                                                      {Up},
                                                      11,
                                                      "<< SET BAUD RATE>>",
                                                      14,
                                                      " Select 2400 or 9600 !!!",
                                                      18,
                                                      "2400",
                                                      "9600",
                                                      46},
                                           PortScreen{"comalign-b",
                                                      " COM / EXIT",
                                                      " COM PORT",
                                                      {Down},
                                                      11,
                                                      "<< SET BAUD RATE>>",
                                                      14,
                                                      " Select 2400 or 9600 !!!",
                                                      18,
                                                      "2400",
                                                      "9600",
                                                      31},
                                           PortScreen{"comalign-c",
                                                      " SET / EXIT",
                                                      " COM PORT",
                                                      {Up, Right},
                                                      11,
                                                      "<< SET COM PORT >>",
                                                      14,
                                                      " Select COM1 or COM2 !!!",
                                                      18,
                                                      "COM1",
                                                      "COM2",
                                                      46},
                                           PortScreen{"comalign-g",
                                                      "  COM SET  ",
                                                      " PORT SET ",
                                                      {},
                                                      11,
                                                      "<< SET COM PORT >>",
                                                      13,
                                                      " Select COM1 or COM2 !!!",
                                                      16,
                                                      "COM1",
                                                      "COM2",
                                                      31}));

}  // namespace
}  // namespace crt::bench
