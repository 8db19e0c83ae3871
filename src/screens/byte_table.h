// Tables of bytes in a ruled grid: a label column, a header row, and as many blocks as the columns need.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "kit/grid.h"
#include "screens/iic_station.h"
#include "screens/table_editor.h"

namespace crt {

using Texts = std::vector<std::string_view>;

// What the cursor does at an edge. With Continue it goes on in the next or the previous row.
enum class Edge { Stop, Wrap, Continue };

struct Table {
    Point origin;
    std::vector<int> widths;     // of the label column, then of a block's value columns
    std::vector<Texts> headers;  // one list to a block, beginning with the label column's
    Texts labels;                // of a block's rows
    int label_indent = 0;
    Label caption;            // printed across the header row
    bool ruled_rows = false;  // a rule between the rows as well
    int rows_between_blocks = 0;
    int lower_cursor_width = 2;  // in the blocks below the first
    Edge top_and_bottom = Edge::Wrap;
    Edge sides = Edge::Wrap;
    Echo echo;
    Point question = kQuestionPlace;
};

struct TableCell {
    enum class Kind { Hexadecimal, Character, Decimal, Switch, Text };

    TableCell(Byte& byte, Kind shown_as = Kind::Hexadecimal)  // NOLINT(*-explicit-*): any byte is a cell
        : bytes(&byte, 1), kind(shown_as) {}
    explicit TableCell(std::span<Byte> text) : bytes(text), kind(Kind::Text) {}

    std::span<Byte> bytes;
    Kind kind;
};

class ByteTable : public TableEditor {
public:
    void draw_values();

protected:
    // Draws the grid with its headers and labels.
    ByteTable(Pc& pc, const Table& table, const KeyRules& rules);

    // The columns count on from one block to the next; the rows start again.
    virtual TableCell cell(int row, int column) = 0;
    Point place_of(int row, int column);

    Field cursor_cell() override;
    void move(Step step) override;
    void edit() override;

private:
    int rows() const { return count_of(table_.labels); }
    int columns() const { return count_of(table_.widths) - 1; }
    int blocks() const { return count_of(table_.headers); }
    int cursor_row() const { return line_ % rows(); }
    int cursor_column() const { return line_ / rows() * columns() + place_in_line_; }

    Table table_;
    int line_ = 0;  // the cursor's, counted through all blocks
    int place_in_line_ = 0;
};

// A table of the model record. The operator works on a copy, which a store takes into the record and the
// file.
class RecordTable : public ByteTable {
public:
    using CellOf = TableCell (*)(SFD&, int row, int column);

    RecordTable(IicStation& station, const Table& table, CellOf cell_of, const KeyRules& rules)
        : ByteTable(station, table, rules), work_(station.FDATA), model_(station.model), cell_of_(cell_of) {}

protected:
    TableCell cell(int row, int column) override { return cell_of_(work_, row, column); }
    void store() override { model_.adopt(work_); }

    SFD work_;
    ModelStore& model_;

private:
    CellOf cell_of_;
};

void edit_table(IicStation& station, const Table& table, RecordTable::CellOf cell_of, const KeyRules& rules);

}  // namespace crt
