/*
 * Draws and edits bytes laid out in one or more ruled blocks stacked down the screen. A derived
 * class supplies cell(), which ties a row and a running column number to bytes; drawing, cursor
 * and editing all go through it. The cursor is kept as a line counted through all blocks plus a
 * place in that line, and row and column are worked out from these. Edits write straight through
 * the cell's span, so RecordTable hands out cells of its working copy.
 */
#include "screens/byte_table.h"

#include <algorithm>
#include <string>

#include "kit/fields.h"
#include "platform/text.h"

namespace crt {
namespace {

using Kind = TableCell::Kind;

// With 8 labels the heights are {1, 8}, or a header and eight rows of 1 when rows are ruled.
Grid grid_of(const Table& table, int block) {
    const int rows = count_of(table.labels);
    Grid grid{.origin = table.origin,
              .widths = table.widths,
              .heights = table.ruled_rows ? one_then(1, rows, 1) : std::vector{1, rows}};
    // Measured before the origin moves, since it is the distance from the origin to the bottom
    // edge.
    const int height = grid.bounds().bottom - grid.origin.y + 1;
    grid.origin.y += block * (height + table.rows_between_blocks);
    return grid;
}

// The last block's bounds, stretched up to the top of the first.
Rect bounds_of(const Table& table) {
    Rect bounds = grid_of(table, count_of(table.headers) - 1).bounds();
    bounds.top = table.origin.y;
    return bounds;
}

Point start_of(const Table& table, const Grid& grid, int column, int row) {
    return table.ruled_rows ? grid.inside(column, 1 + row) : grid.inside(column, 1).down(row);
}

std::string text_of(const TableCell& cell) {
    const Byte byte = cell.bytes.front();
    switch (cell.kind) {
        case Kind::Hexadecimal: return hex(byte);
        case Kind::Character: return {' ', static_cast<char>(byte)};
        case Kind::Decimal: return formatted("%03d", byte);
        case Kind::Switch: return byte != 0 ? "ON " : "OFF";
        case Kind::Text: break;
    }
    // Text ends at the first zero byte, or fills the whole span if there is none.
    return {cell.bytes.begin(), std::ranges::find(cell.bytes, 0)};
}

// How many cells of it the cursor covers.
int width_of(Kind kind) {
    if (kind == Kind::Text) return 4;
    return kind == Kind::Decimal || kind == Kind::Switch ? 3 : 2;
}

void edit_character(Pc& pc, Point at, const TableCell& cell) {
    Byte& byte = cell.bytes.front();
    change_attr(pc.console, {at, 2}, Color::Red);
    std::string text(1, static_cast<char>(byte));
    Aedit(pc, {at, 1}, text);
    // Writes into the table's data through the span; an emptied field stores 0.
    byte = text.empty() ? 0 : static_cast<Byte>(text.front());
    pc.console.print(at, kWhiteOnBlue, text_of(cell));
}

}  // namespace

// Values are not drawn here, because cell() is still pure virtual while this constructor runs. The
// caller must call draw_values() once the object is complete.
ByteTable::ByteTable(Pc& pc, const Table& table, const KeyRules& rules)
    : TableEditor(pc, {.covered = bounds_of(table), .question = table.question}, rules), table_(table) {
    for (int block = 0; block < blocks(); ++block) {
        const Grid grid = grid_of(table, block);
        Text_Tag(pc.console, kWhiteOnBlue, grid);
        print_headers(pc.console, kYellowOnBlue, grid, table.headers[block]);
        for (int row = 0; row < rows(); ++row) {
            pc.console.print(start_of(table, grid, 0, row).right(table.label_indent), kYellowOnBlue,
                             table.labels[row]);
        }
    }
    print(pc.console, table.caption, kYellowOnBlue);
}

void ByteTable::draw_values() {
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < blocks() * columns(); ++column) {
            pc_.console.print(place_of(row, column), kWhiteOnBlue, text_of(cell(row, column)));
        }
    }
}

// A value of two characters stands in the middle of its column, and a wider one behind a blank.
Point ByteTable::place_of(int row, int column) {
    const int in_block = 1 + column % columns();
    // In a column 7 wide, two characters are indented by (7 - 1) / 2 = 3.
    const int indent = width_of(cell(row, column).kind) == 2 ? (table_.widths[in_block] - 1) / 2 : 1;
    return start_of(table_, grid_of(table_, column / columns()), in_block, row).right(indent);
}

Field ByteTable::cursor_cell() {
    const int width = width_of(cell(cursor_row(), cursor_column()).kind);
    return {place_of(cursor_row(), cursor_column()), line_ < rows() ? width : table_.lower_cursor_width};
}

void ByteTable::move(Step step) {
    const int unwrapped = place_in_line_ + step.right;
    place_in_line_ = wrapped(unwrapped, columns());
    // With Continue and 16 columns, a step right from place 15 gives 16, wraps to 0 and moves one
    // line down; a step left from 0 moves one line up.
    line_ += table_.sides == Edge::Continue && place_in_line_ != unwrapped ? step.right : step.down;

    const int lines = blocks() * rows();
    line_ = table_.top_and_bottom == Edge::Stop ? std::clamp(line_, 0, lines - 1) : wrapped(line_, lines);
}

void ByteTable::edit() {
    // The cell is a copy, but its span still refers to the original bytes.
    const TableCell selected = cell(cursor_row(), cursor_column());
    if (selected.kind == Kind::Character) return edit_character(pc_, cursor_cell().at, selected);
    edit_byte(pc_, cursor_cell().at, selected.bytes.front(), table_.echo);
}

void edit_table(IicStation& station, const Table& table, RecordTable::CellOf cell_of, const KeyRules& rules) {
    RecordTable editor{station, table, cell_of, rules};
    editor.draw_values();
    editor.run();
}

}  // namespace crt
