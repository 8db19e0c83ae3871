/*
 * Edits the EDID as a table of 8 rows of 16 bytes, on a working copy of the record. Each edit is
 * followed by seal(), which recomputes the last byte, so a value typed into that byte does not
 * survive. A store optionally writes the block as text and then hands the copy to the model.
 */
#include "screens/edid_editor.h"

#include <string>

#include "platform/text.h"

namespace crt::iic {
namespace {

constexpr int kBytesPerRow = 16;

Table table_for(const EdidScreen& screen) {
    return {
        .origin = one_based(7, 5),
        .widths = one_then(4, kBytesPerRow, 3),
        .headers{{"EDID", " 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " A", " B", " C", " D",
                  " E", " F"}},
        .labels{" 0 ", " 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 "},
        .ruled_rows = true,
        .sides = screen.sides,
        .echo = screen.echo,
    };
}

TableCell edid_cell(SFD& record, int row, int column) {
    // Row 2, column 3 is byte 2 * 16 + 3 = 35.
    return record.DDC_Data()[row * kBytesPerRow + column];
}

std::string as_text(ByteSpan edid) {
    std::string text;
    for (int i = 0; i < count_of(edid); ++i)
        text += hex(edid[i]) + ((i + 1) % kBytesPerRow == 0 ? '\n' : ' ');
    return text;
}

class EdidEditor final : public RecordTable {
public:
    EdidEditor(IicStation& station, const EdidScreen& screen)
        : RecordTable(station, table_for(screen), edid_cell, screen.rules), text_file_(screen.text_file) {}

    void seal(Attribute attribute) {
        seal_edid(work_.DDC_Data());
        pc_.console.print(place_of(7, kBytesPerRow - 1), attribute, hex(work_.DDC_Data().back()));
    }

private:
    void edit() override {
        RecordTable::edit();
        seal(kWhiteOnRed);
    }

    void store() override {
        // The text comes from the working copy, and an empty name skips the file.
        if (!text_file_.empty())
            model_.report_unless(pc_.disk.write_text(text_file_, as_text(work_.DDC_Data())));
        RecordTable::store();
    }

    std::string_view text_file_;
};

}  // namespace

void edid_info(IicStation& station, const EdidScreen& screen) {
    EdidEditor editor{station, screen};
    // Both keys only pace the display; their values are dropped.
    station.keyboard.getch();
    editor.draw_values();
    station.keyboard.getch();
    editor.seal(kWhiteOnBlue);
    editor.run();
}

}  // namespace crt::iic
