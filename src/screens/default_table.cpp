/*
 * Shows and edits the geometry values of the modes, eight modes to a page. default_info saves the
 * screen, draws the fixed frame and then runs the editor, which fills in the values and repaints
 * the page after each move or edit. Edits go into a copy of the record, and only store() passes it
 * to the model. The cursor's row and column live in the station and outlast the editor, while the
 * page does not.
 */
#include "screens/default_table.h"

#include <algorithm>

#include "kit/fields.h"
#include "kit/grid.h"
#include "platform/text.h"

namespace crt::iic {
namespace {

constexpr int kModesPerPage = 8;

const Grid& grid() {
    static const Grid grid{
        .origin = one_based(5, 4),
        .widths = one_then(9, kGeometryItems, 9),
        .heights = one_then(1, kModesPerPage, 1),
    };
    return grid;
}

Field field_of(int column, int row) {
    return {grid().inside(1 + column, 1 + row).right(3), 3};
}

// Paints one page.
void quillon_sc(Console& console, int page, SFD& record) {
    constexpr int kWidestValue = 6;
    console.print(one_based(12, 24), kWhiteOnBlack, "Quit:ESC                        Save & Quit:F10");
    for (int row = 0; row < kModesPerPage; ++row) {
        // Page 1, row 0 is slot 8, shown as MODE 9. Slots from kModes on are blanked, which clears
        // what the previous page left there.
        const int slot = page * kModesPerPage + row;
        const bool exists = slot < kModes;
        console.print(grid().inside(0, 1 + row).right(1), kWhiteOnBlack,
                      exists ? formatted("MODE %-2d", slot + 1) : blanks(7));
        for (int column = 0; column < kGeometryItems; ++column) {
            const Point at = field_of(column, row).at;
            // Blanks all six cells behind the indent, since a value may be wider than the three
            // that "%3d" fills at least.
            blank(console, {at, kWidestValue}, kWhiteOnBlack);
            if (exists) console.print(at, kBlackOnGrey, formatted("%3d", record.Cal_Mnt(slot, column).get()));
        }
    }
}

// The cursor keeps its place on the page from one visit to the next, though each begins on the first page.
class DefaultEditor final : public TableEditor {
public:
    DefaultEditor(IicStation& station, const KeyRules& rules)
        : TableEditor(station,
                      {.covered = grid().bounds(), .question = one_based(17, 23), .resting = Color::Grey},
                      rules),
          station_(station),
          WORK_VAL(station.FDATA) {
        paint();
    }

private:
    void paint() { quillon_sc(pc_.console, page_, WORK_VAL); }
    int slot() const { return page_ * kModesPerPage + station_.VWORK; }
    Field cursor_cell() override { return field_of(station_.HWORK, station_.VWORK); }
    void store() override { station_.model.adopt(WORK_VAL); }

    void move(Step step) override {
        // Page and row move as one slot number: down from slot 7 gives 8, which is page 1, row 0.
        // Clamping stops the cursor at the first and last mode.
        const int next = std::clamp(slot() + step.down, 0, kModes - 1);
        page_ = next / kModesPerPage;
        station_.VWORK = next % kModesPerPage;
        station_.HWORK = wrapped(station_.HWORK + step.right, kGeometryItems);
        paint();
    }

    void edit() override {
        const Field field = cursor_cell();
        change_attr(pc_.console, field, Color::Red);
        // The typed value is read back from the screen, so this must come before the repaint.
        if (iedittext(pc_, field, kBlackOnRed))
            WORK_VAL.Cal_Mnt(slot(), station_.HWORK).set(read_scrn(pc_.console, field));
        // Removes the red and, if the entry was not accepted, brings the old value back.
        paint();
    }

    IicStation& station_;
    SFD WORK_VAL;
    int page_ = 0;
};

}  // namespace

void quillon_run(IicStation& station, const KeyRules& rules) {
    DefaultEditor{station, rules}.run();
}

void default_info(IicStation& station, const KeyRules& rules) {
    Console& console = station.console;
    // Must precede the clearing, so that what it restores on leaving is the caller's screen.
    const RestoreOnExit under{console, kWholeScreen};
    console.clear(kWholeScreen, kWhiteOnBlack);
    console.print(one_based(5, 2), kWhiteOnBlack, " Default Value ");
    console.print(one_based(5, 3), kWhiteOnBlack, "===============");
    Text_Tag(console, kWhiteOnBlack, grid());
    print_headers(console, kWhiteOnBlack, grid(),
                  {" MODE ", "H_POSI", "H_SIZE", "V_POSI", "V_SIZE", " PCC ", " T/Z "}, 1);
    quillon_run(station, rules);
}

}  // namespace crt::iic
