#pragma once

#include <array>
#include <string_view>

#include "platform/colors.h"
#include "platform/geometry.h"

namespace crt {

struct Cell {
    char glyph = ' ';  // code page 437
    Attribute attribute;

    bool operator==(const Cell&) const = default;
};

// All that the operator can see: 2000 cells and the cursor.
struct TextMemory {
    std::array<std::array<Cell, kColumns>, kRows> rows{};
    Point cursor;
    bool cursor_visible = true;

    Cell& operator[](Point at) { return rows[at.y][at.x]; }
    const Cell& operator[](Point at) const { return rows[at.y][at.x]; }
};

// The picture of a character in UTF-8. All 256 have one; none is a control code.
std::string_view utf8_of(char glyph);

}  // namespace crt
