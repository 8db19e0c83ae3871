/*
 * Shows the parts of the model record as tables. Most screens build a Table and pass it to
 * edit_table with a function that maps row and column to a byte of the record; the others hand
 * their labels or rules to a shared screen. read_ is the exception: its table holds a request
 * instead of record data, and F10 sends that request. The PC then listens as a bus slave through
 * ack_chk, which leaves the reply in station.ack_dat for display and judgement.
 */
#include "variants/iicalign-ik/data_screens.h"

#include <algorithm>
#include <array>

#include "iiclink/slave.h"
#include "kit/popups.h"
#include "platform/text.h"
#include "screens/default_table.h"
#include "screens/edid_editor.h"
#include "screens/mode_table.h"
#include "screens/model_tables.h"
#include "variants/iicalign-ik/memory_link.h"

namespace crt::iicalign_ik {
namespace {

using Kind = TableCell::Kind;

Texts location_headers() {
    return {"       ", " ADDR_H ", " ADDR_L ", "  DATA  "};
}

// Columns 0 and 1 are the two address bytes, column 2 is the entry's text as one cell.
TableCell abus_cell(SFD& record, int entry, int column) {
    const ABD abd = record.ABData(entry);
    return column < 2 ? TableCell{abd.address_byte(column)} : TableCell{abd.DATA()};
}

// The rows follow the order of ADJ_Data: address high, address low, maximum, invert. The last is
// shown as a switch because memory_value tests it just for being nonzero.
TableCell adjustment_cell(SFD& record, int row, int item) {
    return {record.ADJ_Data(row, item), row == kInvert ? Kind::Switch : Kind::Hexadecimal};
}

// A reply ends in its checksum, so that all of it XORs to 0.
bool is_whole(ByteSpan reply, int expected) {
    // The length is tested as well because a cut-off reply can XOR to 0 by chance. For example, 12
    // 34 26 passes the XOR, but fails if seven bytes were expected.
    return count_of(reply) == expected && checksum(reply) == 0;
}

// The three values of the request, which nothing on the screen changes.
class ReadRequest final : public ByteTable {
public:
    explicit ReadRequest(IicStation& station)
        : ByteTable(station,
                    {
                        .origin = one_based(10, 10),
                        .widths{8, 8, 8, 8},
                        .headers{location_headers()},
                        .labels{" DATA  "},
                        .label_indent = 1,
                        .question = one_based(17, 20),
                    },
                    {.enter = TableAction::Nothing, .f10 = TableAction::Store, .question = kExitQuestion}),
          station_(station) {}

private:
    TableCell cell(int, int column) override {
        // The table has a single row, so the row number is ignored. The count is shown in decimal,
        // the two address bytes in hexadecimal.
        return {RData_[column], column == 2 ? Kind::Decimal : Kind::Hexadecimal};
    }

    void store() override {
        station_.legacy.send(legacy_frame(LegacyOpcode::Read, RData_));
        station_.lines.delays(10);
        // A reply carries seven bytes besides the data asked for. ack_chk adds 4 to its argument,
        // hence the 3 here: for a count of 8, expected is 15 and ack_chk gets 11, which again
        // makes 15. Both sums must change together.
        const int expected = RData_[2] + 7;
        const int received = ack_chk(station_, RData_[2] + 3);
        station_.lines.Delay(15);

        // Limited to the buffer in the same way as in ack_chk, so received cannot exceed the
        // length of this span and first(received) below stays in range. If the buffer is smaller
        // than expected, the reply counts as N.G.
        const ByteSpan reply =
            ByteSpan{station_.ack_dat}.first(std::min(expected, count_of(station_.ack_dat)));
        std::string shown;
        for (const Byte byte : reply) shown += formatted("%4X", byte);
        Console& console = station_.console;
        console.print_plain(one_based(6, 8), shown);
        // Both verdicts are three characters wide, so a new one fully replaces the last.
        console.print_plain(one_based(16, 7), is_whole(reply.first(received), expected) ? " OK" : "N.G");
        station_.clock.delay(50ms);
    }

    IicStation& station_;
    std::array<Byte, 3> RData_{};  // the address, high and low, and the count
};

}  // namespace

void abus_info(IicStation& station) {
    const Table table{
        .origin = one_based(10, 10),
        .widths{8, 8, 8, 8},
        .headers{location_headers()},
        .labels{" DATA1 ", " DATA2 ", " DATA3 ", " DATA4 "},
        .label_indent = 1,
    };
    edit_table(station, table, abus_cell, kStoreOnF10);
}

void adj_info(IicStation& station, const Chassis& chassis) {
    // The first header stands over the row labels. After it comes one for each item, matching the
    // widths below: one of 8, then 4 for each item.
    Texts headers{"    "};
    headers.insert(headers.end(), chassis.adjustment_columns.begin(), chassis.adjustment_columns.end());
    const Table table{
        .origin = one_based(3, 10),
        .widths = one_then(8, count_of(chassis.adjustment_columns), 4),
        .headers{headers},
        .labels{" ADDR_H ", " ADDR_L ", " MAX ", " INVERT "},
    };
    edit_table(station, table, adjustment_cell, chassis.view_rules);
}

void sys_info(IicStation& station, const Chassis& chassis) {
    // The labels also set the number of rows. sys_write walks the same list, so the screen shows
    // the rows that are sent.
    iic::sys_info(station, chassis.system_rows, kStoreOnF10);
}

void color_info(IicStation& station, const Chassis& chassis) {
    Table table = iic::location_table(one_based(10, 6), chassis.color_rows);
    // Replaces just the headers of the shared layout. The columns are high address, low address
    // and data, in the order color_row reads them.
    table.headers = {{"      ", " ADDR_H ", " ADDR_L ", "  DATA  "}};
    const auto cell = [](SFD& record, int row, int column) -> TableCell {
        return record.Color_Data(row, column);
    };
    edit_table(station, table, cell, kStoreOnF10);
}

void mode_info(IicStation& station) {
    iic::mode_info(station, {.rules = kStoreOnF10});
}

void rec_info(IicStation& station) {
    // Re_Data is shown as addresses alone, so there is no data column as in the other location
    // tables.
    const Table table{
        .origin = one_based(10, 10),
        .widths{7, 8, 8},
        .headers{{" Mode  ", " ADDR_H ", " ADDR_L "}},
        .labels{"REC0", "REC1", "REC2", "REC3", "REC4", "REC5", "REC6"},
        .label_indent = 1,
    };
    const auto cell = [](SFD& record, int row, int column) -> TableCell {
        return record.Re_Data(row, column);
    };
    edit_table(station, table, cell, kStoreOnF10);
}

void edid_info(IicStation& station, const Chassis& chassis) {
    iic::edid_info(station, {.rules = chassis.view_rules, .text_file = "edid.dat"});
}

void default_info(IicStation& station, const Chassis& chassis) {
    iic::default_info(station, chassis.view_rules);
}

void read_(IicStation& station) {
    // The request lives in this object, so each opening of the screen starts again from address 0
    // and count 0.
    ReadRequest screen{station};
    screen.draw_values();
    screen.run();
}

int ack_chk(IicStation& station, int data_no) {
    const int room = count_of(station.ack_dat);
    // The limit keeps the copy below inside ack_dat. A shorter reply overwrites just the front of
    // the buffer, so callers must go by the returned count.
    const Bytes reply = receive_as_slave(station.lines, std::min(data_no + 4, room));
    std::ranges::copy(reply, station.ack_dat.begin());
    return count_of(reply);
}

}  // namespace crt::iicalign_ik
