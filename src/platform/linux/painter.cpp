/*
 * Compares the new screen with the one sent last and returns escape sequences for the cells that
 * differ. The cursor position and colours last sent are remembered too, so neither is sent twice
 * in a row. After start_over() nothing is known, and the next changes_to() clears the terminal and
 * draws each visible cell.
 */
#include "platform/linux/painter.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace crt {
namespace {

// The PC's 16 colours in the fixed part of the 256-colour palette, which no theme changes.
constexpr std::array kPalette{16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

constexpr std::string_view kClearAndHideCursor = "\x1B[0m\x1B[2J\x1B[?25l";
constexpr std::string_view kShowCursor = "\x1B[?25h";
constexpr std::string_view kHideCursor = "\x1B[?25l";

}  // namespace

void Painter::start_over(int columns, int rows) {
    *this = Painter{};
    // A terminal of 60 by 20 gives corners 0, 0 and 59, 19; a larger one than the PC's stops at
    // 79, 24.
    visible_ = {0, 0, std::min(columns, kColumns) - 1, std::min(rows, kRows) - 1};
}

std::string Painter::changes_to(const TextMemory& screen) {
    std::string out{shown_ ? "" : kClearAndHideCursor};
    visible_.for_each([&](Point at) {
        if (shown_ && (*shown_)[at] == screen[at]) return;
        move_to(at, out);
        set_colors(screen[at].attribute, out);
        out += utf8_of(screen[at].glyph);
        // After the last column this matches no visible cell, so the next row starts with a move
        // and does not rely on wrapping.
        cursor_ = at.right(1);
    });
    shown_ = screen;

    const bool cursor_visible = screen.cursor_visible && screen.cursor.on_screen() &&
                                screen.cursor.x <= visible_.right && screen.cursor.y <= visible_.bottom;
    if (cursor_visible) move_to(screen.cursor, out);
    if (cursor_visible != cursor_visible_) out += cursor_visible ? kShowCursor : kHideCursor;
    cursor_visible_ = cursor_visible;
    return out;
}

void Painter::move_to(Point at, std::string& out) {
    if (cursor_ != at) out += formatted("\x1B[%d;%dH", at.y + 1, at.x + 1);
    cursor_ = at;
}

void Painter::set_colors(Attribute attribute, std::string& out) {
    if (colors_ == attribute) return;
    // The leading 0 resets blinking and the colours with it, so both colours are always sent
    // again.
    out += formatted("\x1B[%s;38;5;%d;48;5;%dm", attribute.blinks ? "5" : "0",
                     kPalette[byte_of(attribute.foreground)], kPalette[byte_of(attribute.background)]);
    colors_ = attribute;
}

}  // namespace crt
