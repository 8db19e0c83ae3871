// Where the menus of a program on the bench stand highlighted: the item of the menu bar, and the item of the
// open pull-down. Both blink, each in a colour of its own.
#pragma once

#include <optional>

#include "bench/bench.h"

namespace crt::bench {

inline constexpr Attribute kBarHighlight = blinking(kWhiteOnGreen);
inline constexpr Attribute kPullDownHighlight = blinking(kWhiteOnMagenta);
inline constexpr int kBarRow = 2;

// The column of the bar item; nothing while the bar shows none.
inline std::optional<int> bar_highlight(const Bench& bench) {
    for (int x = 0; x < kColumns; ++x) {
        if (bench.cell({x, kBarRow}).attribute == kBarHighlight) return x;
    }
    return std::nullopt;
}

// Nothing while no pull-down is open.
inline std::optional<Point> pull_down_highlight(const Bench& bench) {
    for (int y = kBarRow + 1; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            if (bench.cell({x, y}).attribute == kPullDownHighlight) return Point{x, y};
        }
    }
    return std::nullopt;
}

}  // namespace crt::bench
