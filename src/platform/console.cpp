/*
 * Writes text and blanks into the text memory cell by cell through put, which does the clipping.
 * Only print changes the remembered colours.
 */
#include "platform/console.h"

namespace crt {

void Console::print(Point at, Attribute attribute, std::string_view text) {
    attribute_ = attribute;
    for (const char glyph : text) {
        put(at, {glyph, attribute});
        ++at.x;
    }
    GotoXY(at);
}

void Console::print_plain(Point at, std::string_view text) {
    for (const char glyph : text) {
        // Off the screen, cell() gives a default cell, which put then drops.
        put(at, {glyph, cell(at).attribute});
        ++at.x;
    }
    GotoXY(at);
}

void Console::clear(Rect area, Attribute attribute) {
    area.for_each([&](Point at) { put(at, {' ', attribute}); });
}

void Console::put(Point at, Cell cell) {
    if (at.on_screen()) screen_[at] = cell;
}

}  // namespace crt
