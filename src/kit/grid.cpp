/*
 * Works out where the cells of a ruled table lie and draws the table as whole text lines, one
 * console row at a time. Rules and cell texts take their places from the same sizes, with one cell
 * added for each rule, which keeps the two in step.
 */
#include "kit/grid.h"

#include <numeric>
#include <string>

#include "kit/line_glyphs.h"

namespace crt {
namespace {

// From the first rule to the one after `count` columns or rows.
int reach(const std::vector<int>& sizes, int count) {
    // With sizes 8, 5, 5 and a count of 2 this gives 15, the offset of the third rule; inside then
    // adds 1 to step past it.
    return std::accumulate(sizes.begin(), sizes.begin() + count, count);
}

void draw_rule(Console& console, Attribute attribute, const Grid& grid, int y, const Rule& rule) {
    std::string line{rule.left};
    for (const int width : grid.widths) line += std::string(width, rule.line) + rule.crossing;
    // The loop leaves a crossing after the last column, and the right end replaces it.
    line.back() = rule.right;
    console.print({grid.origin.x, y}, attribute, line);
}

void Text_Fline(Console& console, Attribute attribute, const Grid& grid) {
    draw_rule(console, attribute, grid, grid.origin.y, kTopRule);
}

void Text_Mline(Console& console, Attribute attribute, const Grid& grid) {
    constexpr Rule kCellRow{kUpright, ' ', kUpright, kUpright};
    int y = grid.origin.y;
    for (const int height : grid.heights) {
        for (int row = 0; row < height; ++row) draw_rule(console, attribute, grid, ++y, kCellRow);
        draw_rule(console, attribute, grid, ++y, kMiddleRule);
    }
}

void Text_Eline(Console& console, Attribute attribute, const Grid& grid) {
    draw_rule(console, attribute, grid, grid.bounds().bottom, kBottomRule);
}

}  // namespace

Point Grid::inside(int column, int row) const {
    return origin.right(reach(widths, column) + 1).down(reach(heights, row) + 1);
}

Rect Grid::bounds() const {
    return {origin.x, origin.y, origin.x + reach(widths, count_of(widths)),
            origin.y + reach(heights, count_of(heights))};
}

std::vector<int> one_then(int first, int count, int size) {
    std::vector<int> sizes(1 + count, size);
    sizes.at(0) = first;
    return sizes;
}

void Text_Tag(Console& console, Attribute attribute, const Grid& grid) {
    Text_Fline(console, attribute, grid);
    Text_Mline(console, attribute, grid);
    // Has to come last: Text_Mline ends with a middle rule on the bottom row, which this
    // overwrites.
    Text_Eline(console, attribute, grid);
}

void print_headers(Console& console, Attribute attribute, const Grid& grid,
                   const std::vector<std::string_view>& headers, int indent) {
    // There must not be more headers than columns, or reach would run past the end of the widths.
    for (int column = 0; column < count_of(headers); ++column) {
        console.print(grid.inside(column, 0).right(indent), attribute, headers[column]);
    }
}

}  // namespace crt
