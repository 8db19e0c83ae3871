// The prompts and field editors, as the operator types into them.
#include "kit/fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "kit/popups.h"

namespace crt {
namespace {

using bench::Bench;
using enum KeyWord;

constexpr Field kCell{{20, 10}, 2};

// Runs the editor on a bench, with the keys given, and returns what it leaves.
struct Edited {
    bool entered = false;
    int value = 0;
    std::string shown;
};

Edited iedit(int start, std::initializer_list<bench::Press> keys, Radix radix = Radix::Hexadecimal,
             Field field = kCell) {
    Bench bench{"iicalign-a"};
    Edited edited{.value = start};
    // call() comes back while the editor waits for a key, so edited is complete only after the
    // press() below; the lambda fills it by reference.
    bench.with_sample_model().call([&](IicStation& station) {
        edited.entered = Iedit(station, field, edited.value, radix);
        const Cell first = station.console.cell(kCell.at);
        const Cell second = station.console.cell(kCell.at.right(1));
        edited.shown = {first.glyph, second.glyph};
    });
    bench.press(keys);
    return edited;
}

TEST(Iedit, TypesHexadecimalDigitsLeftOfTheCursor) {
    struct Case {
        int start;
        std::initializer_list<bench::Press> keys;
        bool entered;
        int value;
    };
    // Enter takes the digits left of the cursor. After 1, 2, Left, Left the cursor is on the first
    // column; 9 overwrites the 1 and moves it to the second, where Right holds it, so the 2 is not
    // counted: 0x09. Enter at once finds nothing to its left and gives 0, not the 5 it started
    // from, while Esc keeps the 5.
    for (const Case& edit : {
             Case{5, {'A', 'B', Enter}, true, 0xAB},
             Case{5, {Enter}, true, 0},  // untouched, as it stands
             Case{5, {Esc}, false, 5},
             Case{0, {'7', 'F', Enter}, true, 0x7F},
             Case{0, {'f', Enter}, true, 0x0F},
             Case{0, {' ', '7', Enter}, true, 0x07},     // mended: a blank counts for nothing
             Case{0x33, {'-', '7', Enter}, true, 0x33},  // mended: a '-' leaves the value
             Case{
                 0, {'1', '2', Left, Left, '9', Right, Enter}, true, 0x09},  // Right stops on the last column
             Case{0, {'1', '2', Backspace, Enter}, true, 0x01},
         }) {
        const Edited edited = iedit(edit.start, edit.keys);
        EXPECT_EQ(edited.entered, edit.entered) << edit.start;
        EXPECT_EQ(edited.value, edit.value) << edit.start;
    }
}

TEST(Iedit, ShowsTheValueRightAlignedBeforeTheFirstKey) {
    Bench bench{"iicalign-a"};
    bench.with_sample_model().call([](IicStation& station) {
        int value = 5;
        Iedit(station, kCell, value, Radix::Hexadecimal);
    });
    // No key has been pressed, so this is the field as the editor first painted it.
    EXPECT_EQ(bench.cell(kCell.at).glyph, ' ');
    EXPECT_EQ(bench.cell(kCell.at.right(1)).glyph, '5');
}

TEST(Iedit, DecimalKeepsTheLowSixteenBits) {
    // 70000 does not fit in sixteen bits and 4464 remains. The field is five wide to take all the
    // digits.
    EXPECT_EQ(iedit(0, {'7', '0', '0', '0', '0', Enter}, Radix::Decimal, {{20, 10}, 5}).value, 70000 - 65536);
}

TEST(Aedit, EscWithNothingTypedLeavesTheCharacter) {
    Bench bench{"iicalign-a"};
    std::string esc = "X";
    std::string typed = "X";
    bench.with_sample_model().call([&](IicStation& station) {
        Aedit(station, {{20, 10}, 1}, esc);
        Aedit(station, {{20, 10}, 1}, typed);
    });
    // The first Esc ends the first edit and the other two keys go to the second. Once a character
    // has been typed, Esc no longer undoes it, hence q.
    bench.press(Esc, 'q', Esc);
    EXPECT_EQ(esc, "X");
    EXPECT_EQ(typed, "q");
}

TEST(UserInput, StartsFromTheNumberAndTakesUpToEightDigits) {
    struct Case {
        int start;
        std::initializer_list<bench::Press> keys;
        int value;
        int beeps;
    };
    // Digits are added behind the starting number, so 1 and 5 make 15. A ninth digit silently
    // replaces the eighth, and of 12345679 the low word, 24911, is returned. The beeps come from a
    // Backspace that has something to erase: the first one takes the 7 and beeps, the second finds
    // nothing and is silent.
    for (const Case& input : {
             Case{1, {'5', Enter}, 15, 0},
             Case{1, {'5', Backspace, Backspace, '2', Enter}, 2, 2},
             Case{1, {'5', Esc}, 0, 0},
             Case{1, {'-', '3', Enter}, 13, 0},
             Case{0, {Backspace, '1', '2', '3', '4', '5', '6', '7', '8', '9', Enter}, low_word(12345679), 1},
             Case{7, {Backspace, Backspace, Enter}, 0, 1},
         }) {
        Bench bench{"iicalign-a"};
        int value = -1;
        bench.with_sample_model().call([&](IicStation& station) {
            value = user_input(station, {29, 17}, input.start, "Number :");
        });
        bench.press(input.keys);
        EXPECT_EQ(value, input.value) << input.start;
        EXPECT_EQ(bench.terminal.bells(), input.beeps) << input.start;
    }
}

TEST(YesNo, IgnoresEveryOtherKey) {
    Bench bench{"iicalign-a"};
    std::vector<bool> answers;
    bench.with_sample_model().call([&](IicStation& station) {
        for (int i = 0; i < 3; ++i) answers.push_back(yes_no(station, {15, 19}, " Sure ? "));
    });
    // x and Enter are passed over, y and n settle the first two questions, Up is passed over again
    // and Esc counts as no.
    bench.press('x', Enter, 'y', 'n', Up, Esc);
    EXPECT_THAT(answers, ::testing::ElementsAre(true, false, false));
}

TEST(GetFilename, KeepsEightCharactersOfWhichTheLastIsReplaced) {
    Bench bench{"iicalign-a"};
    std::optional<std::string> name;
    bench.with_sample_model().call([&](IicStation& station) {
        name = get_filename(station, {19, 13}, " Name:");
    });
    // The i arrives when eight letters are there and takes the place of the h; the name comes back
    // in upper case.
    bench.type("abcdefghi").press(Enter);
    EXPECT_EQ(name, "ABCDEFGI");
}

TEST(GetFilename, BackspaceOnAFullNameTakesTwoCharactersAndBeepsOnce) {
    Bench bench{"iicalign-a"};
    std::optional<std::string> name;
    bench.with_sample_model().call([&](IicStation& station) {
        name = get_filename(station, {19, 13}, " Name:");
    });
    // On eight letters Backspace removes both g and h, x then makes seven, and the next Backspace
    // removes the x alone. Two Backspaces give two beeps.
    bench.type("abcdefgh").press(Backspace, 'x', Backspace, Enter);
    EXPECT_EQ(name, "ABCDEF");
    EXPECT_EQ(bench.terminal.bells(), 2);
}

}  // namespace
}  // namespace crt
