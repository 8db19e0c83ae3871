/*
 * Runs comalign-a on a simulated bench and checks its title row, exit, port dialog, the values
 * kept between visits and the EEPROM transfer. A test prepares the disk or breaks a port, drives
 * the menus with choose() and press(), then reads the screen, the bytes a line heard or the
 * simulated clock. MNT.WRK and a broken COM1 must be in place before start() or the first
 * choose(). com1.restart() drops what was heard so far, so its position decides which bytes an
 * expectation covers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "kit/popups.h"
#include "platform/text.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(ComalignA, ShowsTheWorkNameAndKeepsItWhenTheWorkFileGoes) {
    Bench bench{"comalign-a"};
    // The line end must not reach the title. The name starts at column 18 + 27 = 45, and its 14
    // characters fill columns 45 to 58, which leaves one '>' in column 59.
    bench.disk.put("MNT.WRK", "ABCDEFGHIJ.DAT\r\n");
    bench.start();
    EXPECT_EQ(bench.row(0).substr(0, 18),
              "\xB2\xB2\xB2\xB2\xB2\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB0\xB0\xB0\xB0\xB0\xB0");
    // A name of 14 characters runs over the first '>'.
    EXPECT_EQ(bench.row(0).substr(18, 42), "<< ADJUSTMENT  PROGRAM :   ABCDEFGHIJ.DAT>");
    EXPECT_EQ(bench.row(0).substr(60, 19),
              "\xB0\xB0\xB0\xB0\xB0\xB0\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB2\xB2\xB2\xB2\xB2");
    EXPECT_THAT(bench.row(2),
                HasSubstr("  HOLD / FOS      COMMAND       COLOR  ADJ      EEPROM        COM / EXIT "));

    bench.disk.remove("MNT.WRK");
    bench.press(Enter, Esc);
    EXPECT_THAT(bench.row(0), HasSubstr("ABCDEFGHIJ.DAT"));
}

TEST(ComalignA, ExitClosesTheLinkAndEndsWithCodeOne) {
    Bench bench{"comalign-a"};
    // 'n' leaves the question open: the 'y' below answers it with no second choose().
    bench.choose(" COM / EXIT", "   EXIT   ").press('n');
    EXPECT_FALSE(bench.ended());
    bench.press('y');
    ASSERT_TRUE(bench.ended());
    EXPECT_EQ(bench.exit_code(), 1);
    EXPECT_FALSE(bench.com1.is_open());
}

TEST(ComalignA, AScreenReopensOnTheRowItWasLeftOn) {
    Bench bench{"comalign-a"};
    bench.choose(" COLOR  ADJ", " COLOR1  ADJ.").press(Down, Down, Down, Down, Esc);
    bench.choose(" COLOR  ADJ", " COLOR1  ADJ.");
    bench.com1.restart();
    bench.press(Right);
    // A2h is the command of the row reached by the four Downs, and 41h is one step above the 40h
    // it starts from.
    EXPECT_EQ(bench.com1.text(), "A2 A2 41 41");
}

TEST(ComalignA, AHeldItemGetsItsOwnValueBackWithoutTellingTheMonitor) {
    Bench bench{"comalign-a"};
    // Opening SYSTEM ADJ sends E4h with 7Fh, and Esc sends nothing to undo it. The Right below
    // must still step from 40h to 41h, not from 7Fh.
    bench.choose(" HOLD / FOS", " SYSTEM ADJ").press(Esc);
    bench.choose(" HOLD / FOS", " FOS    ADJ");
    bench.com1.restart();
    bench.press(Right);
    EXPECT_EQ(bench.com1.text(), "E4 E4 41 41");
}

TEST(ComalignA, SwitchingToCom2At2400MovesTheLine) {
    Bench bench{"comalign-a"};
    bench.choose(" COM / EXIT", " COM PORT ").press(Right, Down, Left, Enter);
    EXPECT_FALSE(bench.com1.is_open());
    EXPECT_EQ(bench.com2.baud, 2400);
    EXPECT_EQ(bench.com2.text(), "A3");
    bench.choose(" HOLD / FOS", " FOS    ADJ").press(Right);
    EXPECT_EQ(bench.com2.text(), "A3 E4 E4 41 41");
}

TEST(ComalignA, EscInThePortDialogChangesNothing) {
    Bench bench{"comalign-a"};
    bench.choose(" COM / EXIT", " COM PORT ").press(Right, Up, Right, Esc);
    EXPECT_TRUE(bench.com1.is_open());
    // A port closed and opened again would also pass the check above; the count of one rules that
    // out.
    EXPECT_EQ(bench.com1.opened, 1);
    EXPECT_TRUE(bench.com1.heard.empty());
}

// A port that cannot be opened is named at once, and no dialog claims to have sent anything over it.
TEST(DeadPort, IsShownAtStartAndTakesThePlaceOfTheResult) {
    Bench bench{"comalign-a"};
    bench.com1.broken = true;
    bench.start();
    EXPECT_TRUE(bench.terminal.showed("COM1: cannot open the bench's line"));
    bench.choose("  COMMAND  ", " FACTORY   ON  ").press('y');
    EXPECT_TRUE(bench.terminal.showed(kTransmissionError));
    EXPECT_FALSE(bench.terminal.showed("Factory Mode ON O.K !!"));
}

TEST(DeadPort, IsShownAfterAChangeOfPort) {
    Bench bench{"comalign-a"};
    bench.com2.broken = true;
    bench.choose(" COM / EXIT", " COM PORT ").press(Right, Enter);
    EXPECT_TRUE(bench.terminal.showed("COM2: cannot open the bench's line"));
    bench.choose("  COMMAND  ", " FACTORY   OFF ").press('y');
    EXPECT_TRUE(bench.terminal.showed(kTransmissionError));

    bench.choose(" COM / EXIT", " COM PORT ").press(Left, Enter);
    bench.choose("  COMMAND  ", " FACTORY   OFF ").press('y');
    EXPECT_TRUE(bench.terminal.showed("Factory Mode OFF O.K !!"));
    // The text covers the whole test: A3h from the dialog's return to COM1, then one F4h pair. The
    // 'y' given while COM2 was chosen left nothing here.
    EXPECT_EQ(bench.com1.text(), "A3 F4 F4");
}

// Download: FAh twice, 128 values twice each, then FBh twice and the identification text in records of 16.
class Download : public ::testing::Test {
protected:
    Download() {
        bench.disk.put("MNT.WRK", "ABC.DAT");
        std::string edid;
        for (int line = 0; line < 8; ++line) {
            // Each value equals its own offset, 00 to 7F, so a lost, repeated or swapped byte
            // shows up in the comparison.
            for (int n = 0; n < 16; ++n) edid += formatted("%02x ", 16 * line + n);
            edid += "\r\n";
        }
        bench.disk.put("ABC.EDD", edid);
    }

    void run() {
        bench.choose("  EEPROM  ", " 2AB   Write");
        bench.com1.restart();
        bench.press('y');
    }

    // Each byte twice, as the transfer sends it.
    static std::string twice(std::string_view text) {
        std::string bytes;
        for (const char c : text)
            bytes += formatted(" %02X %02X", static_cast<Byte>(c), static_cast<Byte>(c));
        return bytes;
    }

    // 258 bytes of three characters, less the missing last space, make 773. text_part() starts
    // there, with the space before FBh, so its expectations begin with a blank. It needs the whole
    // block sent, as substr() throws when the start lies past the end.
    std::string edid_part() const { return bench.com1.text().substr(0, (2 + 256) * 3 - 1); }
    std::string text_part() const { return bench.com1.text().substr((2 + 256) * 3 - 1); }

    Bench bench{"comalign-a"};
};

TEST_F(Download, SendsTheEdidBlockWithItsPauses) {
    bench.disk.put("abc.2ab", "$");
    run();
    // The block's time adds up from here: 10 for the second FAh, 60 for the first value, 127 * 20
    // for the others and 7 * 20 for the line breaks give 2750 ms, which is 2890 - 110 - 30.
    EXPECT_THAT(bench.com1.timeline(), StartsWith("+110 FA +10 FA +55 00 +5 00 +15 01 +5 01"));
    EXPECT_THAT(edid_part(), StartsWith("FA FA 00 00 01 01 02 02"));
    EXPECT_THAT(edid_part(), EndsWith("7E 7E 7F 7F"));
    // After the 16th byte of a line, 20 ms more.
    EXPECT_THAT(bench.com1.timeline(), HasSubstr("+15 0F +5 0F +35 10 +5 10"));
    // 2890 ms from Y to the end of the block: 110 before the first FAh, 30 after the last byte.
    EXPECT_EQ(bench.com1.heard.at(257).at - bench.com1.heard.at(0).at, 2890ms - 110ms - 30ms);
    EXPECT_TRUE(bench.terminal.showed("All EDID DATAs were transferred !!"));
}

TEST_F(Download, SendsTheTextInRecordsOfSixteenPaddedAtEachLineEnd) {
    bench.disk.put("ABC.2AB", "ABC\r\nABCDEFGHIJKLMNOPQR\r\n$\r\nnot this");
    run();
    // ABC gets 13 blanks, and the 18 letters run into a second record that gets 14. The '$' and
    // what follows it are not sent.
    EXPECT_EQ(text_part(), " FB FB" + twice("ABC             ABCDEFGHIJKLMNOPQR              "));
    EXPECT_TRUE(bench.terminal.showed(std::string(13, '0')));
    EXPECT_TRUE(bench.terminal.showed(std::string(14, '0')));
    EXPECT_FALSE(bench.terminal.showed(std::string(15, '0')));
    EXPECT_TRUE(bench.terminal.showed("All ACCBUS DATA were transferred !!"));
}

TEST_F(Download, SendsALeadingEndMarkAndStopsAtTheNextOrAtTheEnd) {
    bench.disk.put("ABC.2AB", "$\nXY\n\nZ");
    run();
    // A '$' as the first character is text and gets 15 blanks, the empty line adds none, and Z
    // goes out unpadded because no line end follows it.
    EXPECT_EQ(text_part(), " FB FB" + twice("$               XY              Z"));
    EXPECT_TRUE(bench.terminal.showed("All ACCBUS DATA were transferred !!"));
}

TEST_F(Download, SendsNoCharacterOfAnEmptyText) {
    bench.disk.put("ABC.2AB", "");
    run();
    EXPECT_EQ(text_part(), " FB FB");
    EXPECT_TRUE(bench.terminal.showed("All ACCBUS DATA were transferred !!"));
}

// Thirty records mark their blanks down to row 34, which the screen does not have.
TEST_F(Download, DrawsNoMarkerOffTheScreen) {
    std::string lines;
    for (int line = 0; line < 30; ++line) lines += "A\n";
    bench.disk.put("ABC.2AB", lines);
    run();
    // The screen's limit must cut the markers and not the data: each of the 30 lines still gives
    // 16 characters, twice each, after the block and the FBh pair.
    EXPECT_EQ(bench.com1.heard.size(), 258u + 2 + 30 * 32);
    EXPECT_TRUE(bench.terminal.showed("All ACCBUS DATA were transferred !!"));
}

TEST_F(Download, SendsNothingOfAShortOrBadEdidFile) {
    bench.disk.put("ABC.2AB", "TEXT$");
    std::string numbers;
    for (int n = 0; n < 127; ++n) numbers += "20 ";
    for (const std::string& edid : {numbers, numbers + "2G"}) {
        bench.disk.put("ABC.EDD", edid);
        run();
        // Not even FAh goes out, so all 128 values are checked before the first byte.
        EXPECT_EQ(bench.com1.text(), "");
    }
    EXPECT_TRUE(bench.terminal.showed("Cannot open file EDID Data File !!!"));
}

TEST_F(Download, StopsAfterTheEdidWithoutTheTextFile) {
    run();
    EXPECT_EQ(bench.com1.heard.size(), 258u);
    EXPECT_TRUE(bench.terminal.showed("Cannot open file [ ACCBUS.DAT ] !!!"));
}

TEST_F(Download, UsesALongStemWhole) {
    bench.disk.put("MNT.WRK", "LONGMODELNAME12.DAT");
    bench.disk.put("LONGMODELNAME12.EDD", *bench.disk.contents("ABC.EDD"));
    // A decoy: a stem cut at 13 characters would send this text instead.
    bench.disk.put("LONGMODELNAME.2AB", "WRONG$");
    bench.disk.put("LONGMODELNAME12.2AB", "R$");
    run();
    EXPECT_EQ(text_part(), " FB FB 52 52");
}

TEST_F(Download, NOrEscSendsNothingAndClosesAfterTwoSeconds) {
    bench.choose("  EEPROM  ", " 2AB   Write");
    const nanoseconds before = bench.timer.now();
    bench.press('n');
    EXPECT_EQ(bench.timer.now() - before, 2000ms);
    EXPECT_TRUE(bench.com1.heard.empty());
}

}  // namespace
}  // namespace crt::bench
