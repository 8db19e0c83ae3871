/*
 * Edits two parts of the model record and puts the option byte into words. The item table gives
 * the shared editor a layout and a function that finds the byte behind a cell. The brightness
 * screen derives an editor of its own, which changes a copy of the record and hands it to the
 * model store in store(). The option display takes its byte as an argument and touches no record.
 */
#include "variants/iicalign-b/data_screens.h"

#include <array>

#include "kit/popups.h"
#include "platform/text.h"
#include "screens/byte_table.h"

namespace crt::iicalign_b {
namespace {

constexpr int kItemsPerBlock = 12;
constexpr int kItems = 36;

// Each header row starts with a blank entry above the label column, 3 wide. The item columns after
// it are 4 wide, the length of names such as HLIN.
Table adjustment_table() {
    return {
        .origin = one_based(4, 5),
        .widths = one_then(3, kItemsPerBlock, 4),
        .headers{
            {"   ", " HP", " HS", " VP", " VS", "PCC", "TRA", "PBL", "KBL", "HLIN", "VSLN", "VCLN", "PINS"},
            {"   ", "PINW", "TILT", "HMAX", "VMAX", "HMOR", "VMOR", "PURI", "HSTC", "VSTC", "DFPH", "DFPA",
             " R "},
            {"   ", " G ", " B ", "SCO", "R_B", "G_B", "B_B", "SBR", "CONT", "BRT", "ABL", "CBRT", " * "},
        },
        .labels{"VCP", "MAX"},
        .top_and_bottom = Edge::Stop,
    };
}
// The headers are three rows of twelve names, so neither constant can change alone.
static_assert(kItems == 3 * kItemsPerBlock);

// Its rows are the code and the maximum of each item.
TableCell adjustment_cell(SFD& record, int row, int item) {
    // Row 0 is the VCP label. Only MAX follows it, so every other row can stand for the maximum.
    return record.ADJ_Data(row == 0 ? SFD::kCodeRow : SFD::kMaximumRow, item);
}

const Point kBrightnessCell = one_based(29, 9);

// One cell, which the first key uncovers.
class BrightnessEditor final : public TableEditor {
public:
    explicit BrightnessEditor(IicStation& station)
        : TableEditor(station, {.covered = one_based(9, 5, 36, 11)}, kEditable),
          model_(station.model),
          work_(station.FDATA) {
        Console& console = station.console;
        box(console, kWhiteOnBlue, one_based(11, 7, 36, 11));
        console.print(one_based(15, 9), kYellowOnBlue, "OSD bright :");
        // The key's value is dropped: it only ends the wait before the byte appears.
        station.keyboard.inkey();
        show();
    }

private:
    // Refers into work_, so that an edit changes the copy and not the model.
    Byte& brightness() { return work_.MANUFAC_Data(0, SFD::kVendor); }
    void show() { pc_.console.print(kBrightnessCell, kWhiteOnBlue, hex_lower(brightness())); }
    static std::string hex_lower(Byte byte) { return formatted("%02x", byte); }

    Field cursor_cell() override { return {kBrightnessCell, 2}; }
    void move(Step) override {}
    void edit() override { edit_byte(pc_, kBrightnessCell, brightness(), kLowerCase); }
    void store() override { model_.adopt(work_); }

    ModelStore& model_;
    SFD work_;
};

}  // namespace

void adj_info(IicStation& station) {
    edit_table(station, adjustment_table(), adjustment_cell, kEditable);
}

void osdbrt_info(IicStation& station) {
    BrightnessEditor{station}.run();
}

void option_disp(Console& console, int DATA) {
    constexpr std::array<std::array<std::string_view, 2>, 8> kMeanings{{
        {"Disable", "Enable "},  // bit 0: vertical convergence
        {"Disable", "Enable "},  // bit 1: horizontal convergence
        {"Disable", "Enable "},  // bit 2: purity
        {"", ""},                // bits 3 and 4: the horizontal range, below
        {"", ""},
        {"160", "200"},  // bit 5: the vertical range
        {"H,V", "H+V"},  // bit 6: dynamic focus
        {"***", "***"},  // bit 7: reserved
    }};
    constexpr std::array<std::string_view, 4> kHorizontalRanges{"85K ", "96K ", "100K", "115K"};
    constexpr int kTopRow = 10;
    constexpr int kColumn = 35;

    for (int bit = 7; bit >= 0; --bit) {
        // Bit 7 lands on row 10 and bit 0 on row 17. Bits 3 and 4 print empty text here.
        console.print(one_based(kColumn, kTopRow + 7 - bit), kMeanings.at(bit).at(DATA >> bit & 1));
    }
    // Bits 3 and 4 together pick the range, shown on the row of bit 4. For 0x30, shifting by 3
    // gives 6 and the mask leaves 2, so "100K" appears.
    console.print(one_based(kColumn, kTopRow + 7 - 4), kHorizontalRanges.at(DATA >> 3 & 3));
}

}  // namespace crt::iicalign_b
