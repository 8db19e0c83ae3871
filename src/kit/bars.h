// Bar graphs: the title on the row above, the value at the left, then the cells. Lit cells are the lighter.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace crt {

inline constexpr int kValueColumn = 37;

// What one bar shows. A value outside 0 .. maximum is printed as it is; the 32-cell bars draw it at the
// nearer end.
struct Gauge {
    std::string_view title;
    int value = 0;
    int maximum = 0;
    int row = 0;
};

struct BarStyle {
    using Painter = void (*)(Console&, const Gauge&, Attribute);

    Painter badisp;  // draws the whole line
    Painter bamove;  // brings the selected line up to date after a step of one
};

// Thirty cells, whatever the maximum.
namespace cells30 {
void badisp(Console& console, const Gauge& gauge, Attribute attribute);
}

// A whole number of values to a cell: 32 cells for a maximum of 31, 63, 127 or 255.
namespace cells32 {
void badisp(Console& console, const Gauge& gauge, Attribute attribute);
void bamove(Console& console, const Gauge& gauge, Attribute attribute);
}  // namespace cells32

// The values 0 to 26 stretched over 32 cells.
void badisp1(Console& console, const Gauge& gauge, Attribute attribute);
void bamove1(Console& console, const Gauge& gauge, Attribute attribute);

inline constexpr BarStyle k30Cells{.badisp = cells30::badisp, .bamove = cells30::badisp};
inline constexpr BarStyle k32Cells{.badisp = cells32::badisp, .bamove = cells32::bamove};
inline constexpr BarStyle kThinBar{.badisp = badisp1, .bamove = bamove1};

// The colour of video channel 0, 1 or 2: red, green, blue.
constexpr Color barcolor(int channel) {
    return static_cast<Color>(4 * ((3 - channel) / 3) + (3 - channel) % 3);
}

}  // namespace crt
