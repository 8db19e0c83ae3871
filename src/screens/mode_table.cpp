/*
 * Lists the display modes ten to a page and edits their address, frequencies, polarity, kind and
 * working flag. mode_info makes a copy of the record first and gives up with a message if memory
 * runs out; otherwise ModeEditor owns the copy and store() hands it to the model. Each move or
 * edit changes the copy or the cursor and then repaints the page from them. Changing a mode's kind
 * also depends on how many other working modes have that kind.
 */
#include "screens/mode_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <optional>

#include "kit/fields.h"
#include "kit/grid.h"
#include "kit/popups.h"
#include "platform/text.h"

namespace crt::iic {
namespace {

constexpr int ONEDISP = 10;  // modes on a page
constexpr int kUserLimit = 22;

enum Column {
    AddressHigh,
    AddressLow,
    HorizontalFrequency,
    VerticalFrequency,
    Polarity,
    Kind,
    Working,
    kColumnCount
};

const Grid& grid() {
    static const Grid grid{
        .origin = one_based(5, 8), .widths = one_then(7, kColumnCount, 8), .heights{1, ONEDISP}};
    return grid;
}

// Address bytes take two cells, frequencies and polarity six, and the two flags three.
Field field_of(int column, int row) {
    const Point start = grid().inside(1 + column, 1).down(row);
    if (column <= AddressLow) return {start.right(3), 2};
    return {start.right(1), column <= Polarity ? 6 : 3};
}

std::string frequency_text(float frequency) {
    // Values of 999.99 and above in size show as zeros, and so does NaN, for which the comparison
    // is false.
    return std::abs(frequency) < 999.99F ? formatted("%6.2f", frequency) : "00000";
}

std::string text_of(const Mode_Save& mode, int column) {
    constexpr std::array kPolarities{"N , N", "P , N", "N , P", "P , P"};
    switch (column) {
        case AddressHigh:
        case AddressLow: return hex(mode.address_byte(column - AddressHigh));
        case HorizontalFrequency:
        case VerticalFrequency: return frequency_text(mode.Frequency(column - HorizontalFrequency));
        // The cap keeps at() from throwing on a stored value above 3: a 5 is shown as "P , P".
        case Polarity: return kPolarities.at(std::min<int>(mode.Polarity(), 3));
        case Kind: return mode.Fac_Usr() != 0 ? "FAC" : "USR";
        default: return mode.Work() != 0 ? "YES" : " NO";
    }
}

// Paints the page that begins with slot `start`.
void tarvex_sc(Console& console, int start, SFD& record) {
    Text_Tag(console, kWhiteOnBlue, grid());
    print_headers(
        console, kYellowOnBlue, grid(),
        {" Mode  ", " ADDR_H", " ADDR_L ", " H FREQ ", " V FREQ ", "Pol.(HV)", " F / U ", " WORK "});
    // Stops at kModes as well, so a short page never asks the record for a slot past its last.
    for (int row = 0; row < ONEDISP && start + row < kModes; ++row) {
        console.print(grid().inside(0, 1).right(1).down(row), kYellowOnBlue,
                      formatted("MODE%2d", start + row + 1));
        for (int column = 0; column < kColumnCount; ++column) {
            console.print(field_of(column, row).at, kWhiteOnBlue, text_of(record.MData(start + row), column));
        }
    }
}

class ModeEditor final : public TableEditor {
public:
    // The copy is taken by value and moved in, so that its allocation stays with the caller, who
    // handles the failure.
    ModeEditor(IicStation& station, const ModeTable& table, SFD work)
        : TableEditor(station, {.covered = grid().bounds()}, table.rules),
          model_(station.model),
          work_(std::move(work)),
          factory_limit_(table.factory_limit) {
        paint();
    }

private:
    void paint() { tarvex_sc(pc_.console, start_, work_); }
    Field cursor_cell() override { return field_of(column_, slot_ - start_); }
    void store() override { model_.adopt(work_); }

    void move(Step step) override {
        column_ = wrapped(column_ + step.right, kColumnCount);
        slot_ = std::clamp(slot_ + step.down, 0, kModes - 1);
        // Scrolls just far enough to keep the cursor on the page: with start_ 0, moving to slot 10
        // gives clamp(0, 1, 10) = 1. Moving up from slot 5 with start_ 5 gives clamp(5, -5, 4) =
        // 4.
        start_ = std::clamp(start_, slot_ - (ONEDISP - 1), slot_);
        paint();
    }

    void edit() override {
        // A view rather than a copy: although it is const, assignments through its accessors
        // change work_.
        const Mode_Save mode = work_.MData(slot_);
        switch (column_) {
            case AddressHigh:
            case AddressLow:
                edit_byte(pc_, cursor_cell().at, mode.address_byte(column_ - AddressHigh), kBeep);
                break;
            case HorizontalFrequency:
            case VerticalFrequency: edit_frequency(mode, column_ - HorizontalFrequency); break;
            // Steps through the four polarities, and 3 goes back to 0.
            case Polarity: mode.Polarity() = low_byte((mode.Polarity() + 1) % 4); break;
            case Kind: change_kind(mode); break;
            default: mode.Work() = mode.Work() == 0 ? 1 : 0;
        }
        paint();
    }

    void edit_frequency(const Mode_Save& mode, int axis) {
        const Field field = cursor_cell();
        change_attr(pc_.console, field, Color::Red);
        // The number is taken from the screen only if the entry was accepted; otherwise the
        // repaint in edit() shows the old one again.
        if (fedittext(pc_, field, kWhiteOnRed)) {
            mode.set_Frequency(axis, static_cast<float>(fread_scrn(pc_.console, field)));
        }
    }

    void change_kind(const Mode_Save& mode) {
        // A mode that is not working keeps its kind.
        if (mode.Work() == 0) return;
        const bool to_factory = mode.Fac_Usr() == 0;
        // Counts the kind being changed to, before the change. With a factory limit of 7, six
        // working factory modes let a seventh in, and seven bring up the message.
        if (working_modes(to_factory) < (to_factory ? factory_limit_ : kUserLimit)) {
            mode.Fac_Usr() = to_factory ? 1 : 0;
        } else {
            message(pc_, one_based(10, 15),
                    to_factory ? formatted(" Can't exceed Factory Mode %d ", factory_limit_)
                               : " Can't exceed User Mode 23 ");
        }
    }

    int working_modes(bool factory) {
        int count = 0;
        for (int slot = 0; slot < kModes; ++slot) {
            const Mode_Save mode = work_.MData(slot);
            // Comparing with factory lets one loop count either kind; any nonzero Fac_Usr means
            // factory.
            if (mode.Work() != 0 && (mode.Fac_Usr() != 0) == factory) ++count;
        }
        return count;
    }

    ModelStore& model_;
    SFD work_;
    int factory_limit_;
    int start_ = 0;  // the slot on the page's first row
    int slot_ = 0;
    int column_ = 0;
};

// Turns a failed allocation into an empty optional, so the caller can report it before any editor
// exists.
std::optional<SFD> copy_if_there_is_room(const SFD& record) {
    try {
        return record;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace

void mode_info(IicStation& station, const ModeTable& table) {
    if (std::optional<SFD> work = copy_if_there_is_room(station.FDATA)) {
        // Moves the copy on, so no second one has to be allocated outside the guarded function.
        ModeEditor{station, table, std::move(*work)}.run();
    } else {
        for (int beep = 0; beep < 3; ++beep) station.bell();
        message(station, one_based(10, 10), " Memory overflow ");
    }
}

}  // namespace crt::iic
