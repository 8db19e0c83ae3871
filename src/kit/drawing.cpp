/*
 * Draws frames, rules and blank fields straight onto the console, and copies cells out so that
 * they can be put back later. A Rect includes its right column and bottom row, and lengths called
 * inner leave out the two end glyphs.
 */
#include "kit/drawing.h"

#include <string>

#include "kit/line_glyphs.h"
#include "platform/text.h"

namespace crt {
namespace {

// The result is inner_width + 2 characters long. The width must not be negative, since std::string
// would take it as a huge count.
std::string ruled(const Rule& rule, int inner_width) {
    return rule.left + std::string(inner_width, rule.line) + rule.right;
}

void outline(Console& console, Attribute attribute, Rect frame, const Rule& top, char side,
             const Rule& bottom) {
    console.print(frame.corner(), attribute, ruled(top, frame.width() - 2));
    for (int y = frame.top + 1; y < frame.bottom; ++y) {
        console.put({frame.left, y}, {side, attribute});
        console.put({frame.right, y}, {side, attribute});
    }
    console.print({frame.left, frame.bottom}, attribute, ruled(bottom, frame.width() - 2));
}

}  // namespace

void box(Console& console, Attribute attribute, Rect frame) {
    console.clear(frame, attribute);
    outline(console, attribute, frame, kDoubleTopRule, kDoubleUpright, kDoubleBottomRule);
}

void Text_Box(Console& console, Attribute attribute, Rect frame) {
    outline(console, attribute, frame, kTopRule, kUpright, kBottomRule);
}

void Text_Hline(Console& console, Attribute attribute, Point start, int inner_width) {
    console.print(start, attribute, ruled(kMiddleRule, inner_width));
}

// With an inner_height of 3 the tees stand at rows 0 and 4 and the uprights at rows 1 to 3.
void Text_Vline(Console& console, Attribute attribute, Point start, int inner_height) {
    console.put(start, {kTopRule.crossing, attribute});
    for (int row = 1; row <= inner_height; ++row) console.put(start.down(row), {kUpright, attribute});
    console.put(start.down(inner_height + 1), {kBottomRule.crossing, attribute});
}

void change_attr(Console& console, Field field, Color background) {
    strip(field.at, field.width).for_each([&](Point at) {
        const Cell cell = console.cell(at);
        console.put(at, {cell.glyph, {cell.attribute.foreground, background}});
    });
}

void blank(Console& console, Field field, Attribute attribute) {
    console.print(field.at, attribute, blanks(field.width));
}

SavedCells save(const Console& console, Rect area) {
    SavedCells saved{.area = area};
    area.for_each([&](Point at) { saved.cells.push_back(console.cell(at)); });
    return saved;
}

// The cells carry no positions, so this has to visit the area in the same order in which save
// filled the vector.
void restore(Console& console, const SavedCells& saved) {
    auto cell = saved.cells.begin();
    saved.area.for_each([&](Point at) { console.put(at, *cell++); });
}

}  // namespace crt
