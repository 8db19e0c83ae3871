#include "kit/bars.h"

#include <algorithm>
#include <string>

#include "kit/drawing.h"
#include "platform/text.h"

namespace crt {
namespace {

constexpr int kFirstCellColumn = 42;
constexpr int kLastCellColumn = 75;
constexpr int kTitleColumn = 52;

constexpr char kLit = kLightShade;
constexpr char kHalfLit = kMediumShade;
constexpr char kEmpty = kDarkShade;

int drawn_value(const Gauge& gauge) {
    return std::clamp(gauge.value, 0, gauge.maximum);
}

std::string cells(int lit, bool half, int total) {
    std::string row(lit, kLit);
    if (half) row += kHalfLit;
    row.resize(std::max(count_of(row), total), kEmpty);
    return row;
}

void print_captions(Console& console, const Gauge& gauge, Attribute title, Attribute value) {
    console.print({kTitleColumn, gauge.row - 1}, title, gauge.title);
    console.print({kValueColumn, gauge.row}, value, formatted("%3d", gauge.value));
}

void draw_line(Console& console, const Gauge& gauge, Attribute attribute, std::string_view row) {
    console.print({kFirstCellColumn, gauge.row}, attribute, row);
    print_captions(console, gauge, kBlackOnCyan, attribute);
}

void update_line(Console& console, const Gauge& gauge, Attribute attribute, int first_cell,
                 std::string_view changed) {
    console.print({kFirstCellColumn + first_cell, gauge.row}, attribute, changed);
    print_captions(console, gauge, blinking(attribute), blinking(attribute));
}

// Where a value lies on a 32-cell bar.
struct Scale {
    explicit Scale(const Gauge& gauge)
        : value(drawn_value(gauge)), maximum(gauge.maximum == 0 ? 31 : gauge.maximum) {
        while (kFirstCellColumn + maximum / fact > kLastCellColumn) ++fact;
    }

    int cell() const { return value / fact; }
    bool cell_is_lit() const { return value % fact >= fact / 2; }

    std::string row() const {
        const int total = maximum / fact + 1;
        if (value == 0) return cells(0, false, total);
        return cell_is_lit() ? cells(cell() + 1, false, total) : cells(cell(), true, total);
    }

    int value;
    int maximum;
    int fact = std::max((maximum + 1) / 32, 1);  // values to a cell
};

std::string thin_row(const Gauge& gauge) {
    return cells(drawn_value(gauge) * 32 / 26, false, 32);
}

}  // namespace

// The eighths of a cell are counted in 16 bits and kept to 8, so a value above its maximum wraps round: past
// the 30th cell it lights a 31st and a 32nd, and beyond that it starts again from the left.
void cells30::badisp(Console& console, const Gauge& gauge, Attribute attribute) {
    constexpr int kCells = 30;
    const int eighths =
        gauge.maximum == 0 ? 0 : low_byte((gauge.value * kCells * 8 & 0xFFFF) / gauge.maximum);
    draw_line(console, gauge, attribute, cells(eighths / 8, eighths % 8 != 0, kCells));
}

void cells32::badisp(Console& console, const Gauge& gauge, Attribute attribute) {
    draw_line(console, gauge, attribute, Scale{gauge}.row());
}

// A step down may just have left the cell after a lit one.
void cells32::bamove(Console& console, const Gauge& gauge, Attribute attribute) {
    const Scale scale{gauge};
    update_line(console, gauge, attribute, scale.cell(),
                scale.row().substr(scale.cell(), scale.cell_is_lit() ? 2 : 1));
}

void badisp1(Console& console, const Gauge& gauge, Attribute attribute) {
    draw_line(console, gauge, attribute, thin_row(gauge));
}

void bamove1(Console& console, const Gauge& gauge, Attribute attribute) {
    update_line(console, gauge, attribute, 0, thin_row(gauge));
}

}  // namespace crt
