/*
 * Sets out editing screens for byte tables of the model record. Layout and access are kept apart:
 * a Table value says where the grid stands, how wide its columns are and what its headers and
 * labels read, while a lambda without captures finds the cell for a row and a column in the record
 * it is given. edit_table takes both, together with the key rules that decide what the operator
 * may do.
 */
#include "screens/model_tables.h"

namespace crt::iic {
namespace {

// A function, since the chassis tables that hold these rows are built before main, in an order of their own.
Texts adjustment_rows() {
    return {" VCP ", " MAXMSB ", " MAXLSB "};
}

}  // namespace

// The caller brings the layout, so this one cell function serves the 39-item and the 26-item shape
// alike.
void adj_info(IicStation& station, const Table& table, const KeyRules& rules) {
    const auto cell = [](SFD& record, int row, int item) -> TableCell { return record.ADJ_Data(row, item); };
    edit_table(station, table, cell, rules);
}

// Three blocks of 13 value columns make the 39 items. The third header list is short: it names one
// item and leaves the next blank.
Table adjustment_table_39() {
    return {
        .origin = one_based(3, 5),
        .widths = one_then(8, 13, 4),
        .headers{
            {"    ", " HP", " HS", " VP", " VS", "PCC", "TRA", "PBL", "KBL", "TOP", "BOT", "HMO", "VMO",
             "CON"},
            {"    ", "BRT", "ABL", "R_D", "G_D", "B_D", "SCO", "R_B", "G_B", "B_B", "SBR", "G2 ", "TIL",
             "HV "},
            {"    ", "HSp", " "},
        },
        .labels = adjustment_rows(),
        .top_and_bottom = Edge::Stop,
        .echo = kBeep,
        .question = one_based(22, 19),
    };
}

Table adjustment_table_26() {
    return {
        .origin = one_based(3, 7),
        .widths = one_then(8, 13, 4),
        .headers{
            {"    ", " HP", " HS", " VP", " VS", "PCC", "TRA", "PBL", "KBL", "HLN", "VLN", "CON", "BRT",
             "ABL"},
            {"    ", " R ", " G ", " B ", "SCO", "R_B", "G_B", "B_B", "SBR", "TIL", "SPK", "MIC", "CTM",
             "DEG"},
        },
        .labels = adjustment_rows(),
        .rows_between_blocks = 1,
        .lower_cursor_width = 3,
        .top_and_bottom = Edge::Stop,
        .echo = kBeep,
    };
}

void kx4_2ab_info(IicStation& station, Edge top_and_bottom, const KeyRules& rules) {
    const Table table{
        .origin = one_based(10, 10),
        .widths = one_then(10, 8, 4),
        .headers{Texts{}},
        .labels{" Vendor ", " Model "},
        .caption{one_based(22, 11), "   Manufacture ID String    "},
        .top_and_bottom = top_and_bottom,
    };
    // The two strings are the rows, but MANUFAC_Data takes the character first: row 1, column 3,
    // the fourth character of the model, is MANUFAC_Data(3, 1).
    const auto cell = [](SFD& record, int string, int character) {
        return TableCell{record.MANUFAC_Data(character, string), TableCell::Kind::Character};
    };
    edit_table(station, table, cell, rules);
}

Table location_table(Point origin, std::span<const std::string_view> labels) {
    return {
        .origin = origin,
        .widths{13, 8, 8, 8},
        .headers{{"     ", " ADDR_H ", " ADDR_L ", "  DATA  "}},
        .labels{labels.begin(), labels.end()},
        .label_indent = 1,
    };
}

void sys_info(IicStation& station, std::span<const std::string_view> labels, const KeyRules& rules) {
    // Row and column are passed on unchanged, so the labels must stand in the order of the
    // record's rows.
    const auto cell = [](SFD& record, int row, int column) -> TableCell {
        return record.Sys_Data(row, column);
    };
    edit_table(station, location_table(one_based(10, 8), labels), cell, rules);
}

void color_info(IicStation& station, std::span<const std::string_view> labels) {
    const Table table{
        .origin = one_based(10, 6),
        .widths{13, 8, 8},
        .headers{{"   ITEM ", " DRIVE", " BIAS "}},
        .labels{labels.begin(), labels.end()},
        .label_indent = 1,
    };
    const auto cell = [](SFD& record, int row, int column) -> TableCell {
        return record.Color_Data(row, column);
    };
    edit_table(station, table, cell, kEditable);
}

}  // namespace crt::iic
