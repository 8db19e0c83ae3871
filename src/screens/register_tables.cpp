/*
 * Opens the record's register tables for editing, split into two blocks of columns over the same
 * three rows. The public functions supply the header texts and a cell function that picks the
 * table; edit_registers adds the layout they share and starts edit_table.
 */
#include "screens/register_tables.h"

#include "screens/byte_table.h"

namespace crt::iic {
namespace {

TableCell deflection_register(SFD& record, int row, int column) {
    return record.QJSYNC_Data(row, column);
}

TableCell video_register(SFD& record, int row, int column) {
    return record.Video_Data(row, column);
}

// Each header list starts with the text above the row labels, followed by kRegisterColumns / 2
// column names. The lower list ends in a blank: that column is no single register's, but holds the
// default for sub-addresses not listed.
void edit_registers(IicStation& station, RecordTable::CellOf cell_of, const Texts& upper,
                    const Texts& lower) {
    const Table table{
        .origin = one_based(6, 7),
        .widths = one_then(8, kRegisterColumns / 2, 4),
        .headers{upper, lower},
        .labels{" ADDR ", "  MAX  ", "DEFAULT"},
        .rows_between_blocks = 1,
        .lower_cursor_width = 3,
        .top_and_bottom = Edge::Stop,
        .echo = kBeep,
    };
    edit_table(station, table, cell_of, kEditable);
}

}  // namespace

void TDA4856_info(IicStation& station) {
    edit_registers(station, deflection_register,
                   {"    ", " HP", " HS", " VP", " VS", "PCC", "TRA", "PBL", "KBL", "VLIN", "VFC", "C_T"},
                   {"    ", "C_B", "VM", "HM", "HFC", "HDFC", "HDFD", "VRC", "DHP", "SCOR", "SYS", "    "});
}

// Edits the same bytes as TDA4856_info; the headers differ from DUTY to CTP.
void QJ_info(IicStation& station) {
    edit_registers(
        station, deflection_register,
        {"    ", " HP", " HS", " VP", " VS", "PCC", "TRA", "PBL", "KBL", "DUTY", "PWM", "CAMP"},
        {"    ", "EW12", "EW3", "EW4", "CTP", "HDFC", "HDFD", "VRC", "DHP", "SCOR", "SYS", "    "});
}

void M52742_info(IicStation& station) {
    edit_registers(
        station, video_register,
        {"    ", "Ft1", "Ft2", "Ft3", "Ft4", "Ft5", "Ft6", "Ft7", "Ft8", "Ft9", "Ft10", "Ft11"},
        {"    ", "Ft12", "Ft13", "Ft14", "Ft15", "Ft16", "Ft17", "Ft18", "Ft19", "Ft20", "Ft21", "    "});
}

}  // namespace crt::iic
