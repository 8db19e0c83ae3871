/*
 * Compares successive pictures of an 80 by 25 screen with the bytes a Painter sends for them. The
 * painter remembers what it has painted, so changes_to answers with the difference from the call
 * before, and several tests spend a first call on the blank screen to get the full picture out of
 * the way. Exact strings pin down short answers, while without_sequences strips long ones to their
 * text. After start_over the next call paints in full again, cut to the given size.
 */
#include "platform/linux/painter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace crt {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A screen with the cursor hidden, so that only cells are painted.
TextMemory blank_screen() {
    TextMemory screen;
    screen.cursor_visible = false;
    return screen;
}

// What is left of the painter's output without its escape sequences: Esc [, numbers, a letter.
std::string without_sequences(const std::string& out) {
    std::string text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] != '\x1B') {
            text += out[i];
            continue;
        }
        // Adding 2 passes Esc and [, and the loop stops on the final letter, which the outer ++i
        // then passes. In "\x1B[6;11HX" it goes from 0 to 2, stops on H at 6, and X at 7 is kept.
        for (i += 2; i < out.size() && (std::isdigit(out[i]) || out[i] == ';' || out[i] == '?');) ++i;
    }
    return text;
}

TEST(Painter, SendsOnlyTheCellsThatChanged) {
    Painter painter;
    TextMemory screen = blank_screen();
    painter.changes_to(screen);

    // Cells are counted from 0, column first, but the terminal counts from 1, row first: {10, 5}
    // becomes 6;11. Y follows X in the same colours, so it needs neither a move nor a colour
    // sequence.
    screen[{10, 5}] = {'X', {Color::White, Color::Blue}};
    screen[{11, 5}] = {'Y', {Color::White, Color::Blue}};
    screen[{0, 24}] = {'Z', {Color::Yellow, Color::Red, true}};
    EXPECT_EQ(painter.changes_to(screen),
              "\x1B[6;11H\x1B[0;38;5;231;48;5;19mXY"
              "\x1B[25;1H\x1B[5;38;5;227;48;5;124mZ");
    EXPECT_EQ(painter.changes_to(screen), "");
}

TEST(Painter, StartsWithACleanScreenAndAFullPicture) {
    Painter painter;
    const std::string out = painter.changes_to(blank_screen());
    EXPECT_TRUE(out.starts_with("\x1B[0m\x1B[2J\x1B[?25l\x1B[1;1H\x1B[0;38;5;248;48;5;16m"));
    EXPECT_EQ(without_sequences(out), std::string(80 * 25, ' '));
}

TEST(Painter, DrawsEveryGlyphOfCodePage437AndNoControlCode) {
    Painter painter;
    TextMemory screen = blank_screen();
    // The glyphs fill three rows and sixteen cells of the fourth: 255 lands in column 15 of row 3.
    for (int glyph = 0; glyph < 256; ++glyph)
        screen[{glyph % 80, glyph / 80}].glyph = static_cast<char>(glyph);

    const std::string text = without_sequences(painter.changes_to(screen));
    EXPECT_THAT(text, HasSubstr(" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼ !\"#"));
    EXPECT_THAT(text, HasSubstr("|}~⌂Çüé"));
    EXPECT_THAT(text, HasSubstr("░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧"));
    EXPECT_THAT(text, HasSubstr("≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0"));
    // Without the cast, the UTF-8 bytes from 0x80 up would be negative where char is signed, and
    // count as control codes.
    for (const char c : text) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == '\x7F') << int(c);
}

TEST(Painter, TakesThePcColoursFromTheFixedPartOfThePalette) {
    Painter painter;
    painter.changes_to(blank_screen());
    TextMemory screen = blank_screen();
    for (int color = 0; color < 16; ++color) {
        screen[{color, 0}] = {'#', {static_cast<Color>(color), static_cast<Color>(color % 8)}};
    }
    const std::string out = painter.changes_to(screen);
    EXPECT_THAT(out, HasSubstr("38;5;16;48;5;16m#"));    // black
    EXPECT_THAT(out, HasSubstr("38;5;37;48;5;37m#"));    // cyan
    EXPECT_THAT(out, HasSubstr("38;5;130;48;5;130m#"));  // brown
    EXPECT_THAT(out, HasSubstr("38;5;240;48;5;16m#"));   // dark grey
    EXPECT_THAT(out, HasSubstr("38;5;231;48;5;248m#"));  // white on grey
    EXPECT_THAT(out, Not(HasSubstr("[3")));              // no colour that a theme sets
    EXPECT_THAT(out, Not(HasSubstr(";9")));
}

TEST(Painter, PlacesAndShowsTheCursor) {
    Painter painter;
    TextMemory screen = blank_screen();
    painter.changes_to(screen);

    screen.cursor = {7, 3};
    screen.cursor_visible = true;
    EXPECT_EQ(painter.changes_to(screen), "\x1B[4;8H\x1B[?25h");
    screen.cursor_visible = false;
    EXPECT_EQ(painter.changes_to(screen), "\x1B[?25l");
}

TEST(Painter, LeavesOutWhatAShortTerminalCannotShow) {
    Painter painter;
    painter.start_over(80, 24);
    const std::string out = painter.changes_to(blank_screen());
    EXPECT_EQ(without_sequences(out), std::string(80 * 24, ' '));
    EXPECT_THAT(out, Not(HasSubstr("[25;")));

    TextMemory screen = blank_screen();
    screen[{5, 24}].glyph = 'X';
    EXPECT_EQ(painter.changes_to(screen), "");
}

TEST(Painter, StartingOverPaintsEverythingAgain) {
    Painter painter;
    painter.changes_to(blank_screen());
    // Without this call the unchanged screen would yield an empty string. The larger terminal
    // still gets 80 by 25 cells.
    painter.start_over(100, 40);
    EXPECT_EQ(without_sequences(painter.changes_to(blank_screen())), std::string(80 * 25, ' '));
}

}  // namespace
}  // namespace crt
