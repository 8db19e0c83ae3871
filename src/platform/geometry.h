// Places on the screen. A Point or a Rect always counts from 0; positions that are known by the text
// console's numbers, which count from 1, go through one_based().
#pragma once

namespace crt {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point right(int columns) const { return {x + columns, y}; }
    constexpr Point down(int rows) const { return {x, y + rows}; }
    constexpr bool on_screen() const { return x >= 0 && x < kColumns && y >= 0 && y < kRows; }
    bool operator==(const Point&) const = default;
};

// Both corners belong to the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr Point corner() const { return {left, top}; }
    constexpr int width() const { return right - left + 1; }

    // Row by row from the top, each row from the left.
    template <class Visit>
    void for_each(Visit visit) const {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) visit(Point{x, y});
        }
    }
};

inline constexpr Rect kWholeScreen{0, 0, kColumns - 1, kRows - 1};

constexpr Point one_based(int column, int row) {
    return {column - 1, row - 1};
}

constexpr Rect one_based(int left, int top, int right, int bottom) {
    return {left - 1, top - 1, right - 1, bottom - 1};
}

// A run of cells in one row.
constexpr Rect strip(Point start, int width) {
    return {start.x, start.y, start.x + width - 1, start.y};
}

}  // namespace crt
