// A shipped program on a pseudo-terminal, as an operator starts it from a shell. LPT1 in its folder leads
// nowhere, so no port of this machine is touched and the program finds no adapter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/pseudo_terminal.h"
#include "support/scratch_directory.h"

namespace crt {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kProgram = std::filesystem::path{CRT_PROGRAMS} / "iicalign-a";

// Switches to the alternate screen and turns automatic wrapping off.
constexpr std::string_view kTakeScreen = "\x1B[?1049h\x1B[?7l";
// Resets the colours, clears the screen, homes the cursor, then turns wrapping and the cursor on
// again. Leaving the alternate screen comes last, so that the clearing does not touch the shell's
// own text.
constexpr std::string_view kGiveScreenBack = "\x1B[0m\x1B[2J\x1B[H\x1B[?7h\x1B[?25h\x1B[?1049l";
constexpr std::string_view kLeft = "\x1B[D";

class ShippedProgram : public ::testing::Test {
protected:
    ShippedProgram() { std::filesystem::create_symlink("no-adapter", here / "LPT1"); }

    // Up to the menu bar: past the missing work file, and past the missing port's two seconds.
    void start(PseudoTerminal& tty) {
        tty.start(kProgram, here.path());
        ASSERT_TRUE(tty.await(kTakeScreen));
        ASSERT_TRUE(tty.await_shown(" Can't Open Model File "));
        tty.type("\r");
        ASSERT_TRUE(tty.await_shown("MENU Select :"));
    }

    // Meant for after the program's end, when its last output has arrived. Nothing may follow the
    // closing sequence, and the four flag words must equal those found before the start.
    static void expect_given_back(const PseudoTerminal& tty) {
        EXPECT_THAT(tty.screen(), EndsWith(kGiveScreenBack));
        const termios now = tty.modes();
        EXPECT_EQ(now.c_iflag, tty.found().c_iflag);
        EXPECT_EQ(now.c_oflag, tty.found().c_oflag);
        EXPECT_EQ(now.c_cflag, tty.found().c_cflag);
        EXPECT_EQ(now.c_lflag, tty.found().c_lflag);
    }

    ScratchDirectory here;
};

TEST_F(ShippedProgram, RunsOnTheTerminalAndGivesItBackOnQuit) {
    PseudoTerminal tty{80, 25};
    tty.start(kProgram, here.path());
    ASSERT_TRUE(tty.await(kTakeScreen));
    ASSERT_TRUE(tty.await_shown(" Can't Open Model File "));
    // Without line mode and echo the program gets each key at once and the terminal does not print
    // it over the picture.
    EXPECT_EQ(tty.modes().c_lflag & (ICANON | ECHO), 0u);
    tty.type("\r");

    const std::string port = "LPT1: cannot open ./LPT1 -> no-adapter";
    ASSERT_TRUE(tty.await_shown("Sorry, LPT1 not installed!"));
    ASSERT_TRUE(tty.await_shown(port));
    ASSERT_TRUE(tty.await_shown("No such file or directory."));
    ASSERT_TRUE(tty.await_shown("./LPT1 is a broken link to no-adapter."));
    ASSERT_TRUE(tty.await("\x1B[1;1H\x1B[0;38;5;19;48;5;248m▓▓▓▓▓▓▒▒▒▒▒▒░░░░░"));  // blue on grey
    ASSERT_TRUE(tty.await_shown("MENU Select :"));

    tty.type(kLeft);
    tty.type("\r");
    ASSERT_TRUE(tty.await_shown("  QUIT  "));
    tty.type("\r");
    ASSERT_TRUE(tty.await_shown("<< EXIT ADJUSTMENT >>"));
    tty.type("y");

    const std::optional<int> status = tty.await_end();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status));
    // An ordinary quit ends with status 1, the same as a refused video mode, so the status alone
    // does not tell them apart.
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    expect_given_back(tty);
    // What the screen showed in separate lines is repeated on standard error as a single line,
    // where it outlasts the cleared screen.
    EXPECT_EQ(tty.errors(), port + ": No such file or directory. ./LPT1 is a broken link to no-adapter.\n");
}

TEST_F(ShippedProgram, EndsOnCtrlCOnSignalsAndOnACrashAndGivesTheTerminalBack) {
    // Each signal ends the program, so each round needs a terminal and a program of its own.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGSEGV}) {
        PseudoTerminal tty{80, 25};
        start(tty);
        if (signal == SIGINT) {
            tty.type("\x03");
        } else {
            kill(tty.pid(), signal);
        }
        const std::optional<int> status = tty.await_end();
        ASSERT_TRUE(status) << signal;
        // The program has to die of the signal itself and not exit with a code, so that a shell
        // can see the cause.
        EXPECT_TRUE(WIFSIGNALED(*status)) << signal;
        EXPECT_EQ(WTERMSIG(*status), signal);
        expect_given_back(tty);
    }
}

TEST_F(ShippedProgram, GivesTheTerminalBackWhileStoppedAndRepaintsOnResuming) {
    PseudoTerminal tty{80, 25};
    start(tty);
    // Byte 0x1A is Ctrl-Z, the key that suspends a program.
    tty.type("\x1A");
    ASSERT_TRUE(tty.await(kGiveScreenBack));
    int status = 0;
    // WUNTRACED makes waitpid report a stopped child too; without it the call would wait for the
    // program's end.
    ASSERT_EQ(waitpid(tty.pid(), &status, WUNTRACED), tty.pid());
    EXPECT_TRUE(WIFSTOPPED(status));
    EXPECT_EQ(tty.modes().c_lflag, tty.found().c_lflag);

    kill(tty.pid(), SIGCONT);
    ASSERT_TRUE(tty.await(kTakeScreen));
    EXPECT_TRUE(tty.await_shown("MENU Select :"));
    tty.type("\x03");
    ASSERT_TRUE(tty.await_end());
}

TEST_F(ShippedProgram, RepaintsWhenTheTerminalIsResized) {
    PseudoTerminal tty{80, 25};
    start(tty);
    tty.resize(100, 30);
    // Clearing the whole screen shows that the picture is painted afresh and not just its changes.
    ASSERT_TRUE(tty.await("\x1B[2J"));
    EXPECT_TRUE(tty.await_shown("MENU Select :"));
    tty.type("\x03");
    ASSERT_TRUE(tty.await_end());
}

TEST_F(ShippedProgram, RunsWithoutItsLastRowOnATerminalOf24Rows) {
    PseudoTerminal tty{80, 24};
    start(tty);
    tty.type("\x03");
    ASSERT_TRUE(tty.await_end());
    EXPECT_THAT(tty.screen(), Not(HasSubstr("\x1B[25;")));
}

TEST_F(ShippedProgram, ASmallTerminalIsAWrongVideoMode) {
    // Each size is one short of the limit in one direction: 79 columns with rows enough, then 80
    // columns with 23 rows.
    for (const auto& [columns, rows] : {std::pair{79, 25}, std::pair{80, 23}}) {
        PseudoTerminal tty{columns, rows};
        tty.start(kProgram, here.path());
        const std::optional<int> status = tty.await_end();
        ASSERT_TRUE(status);
        EXPECT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 1);
        // The text is compared in full, so the program must give up before it takes the screen.
        // The terminal turns each \n into \r\n; the test without a terminal finds the same text
        // with bare \n.
        EXPECT_EQ(tty.screen(), "\r\n\tVideo must be in 80 column text mode.\r\n");
        EXPECT_EQ(tty.errors(), "The terminal is " + std::to_string(columns) + 'x' + std::to_string(rows) +
                                    "; at least 80x24 is needed.\n");
        EXPECT_EQ(tty.modes().c_lflag, tty.found().c_lflag);
    }
}

TEST_F(ShippedProgram, NoTerminalIsAWrongVideoMode) {
    // The cd comes first, so that out and errors land in the scratch directory, where contents
    // finds them.
    const std::string command =
        "cd " + here.path().string() + " && " + kProgram.string() + " </dev/null >out 2>errors";
    // std::system returns a wait status, not the exit code, hence the macros. The shell passes on
    // the status of its last command, the program.
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(here.contents("out"), "\n\tVideo must be in 80 column text mode.\n");
    EXPECT_EQ(here.contents("errors"), "There is no terminal; at least 80x24 is needed.\n");
}

}  // namespace
}  // namespace crt
