#pragma once

#include <string_view>
#include <vector>

#include "platform/console.h"

namespace crt {

// The ruled grid of a table. Widths and heights are those of the insides; every rule takes one cell more.
struct Grid {
    Point origin;
    std::vector<int> widths;
    std::vector<int> heights;

    // The first cell inside a column and a row.
    Point inside(int column, int row) const;
    Rect bounds() const;
};

// A size for the labels or the header, and `count` equal ones after it.
std::vector<int> one_then(int first, int count, int size);

// Clears the grid's rectangle and rules it.
void Text_Tag(Console& console, Attribute attribute, const Grid& grid);

// Prints the texts into the first row, one to a column.
void print_headers(Console& console, Attribute attribute, const Grid& grid,
                   const std::vector<std::string_view>& headers, int indent = 0);

}  // namespace crt
