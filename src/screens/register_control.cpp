/*
 * Drives a chip's registers live from a small grid that holds a sub-address and its data. Both
 * bytes live in one pair, which the key handlers change, redraw and send. A Chip value tells
 * RegisterControl which table of the record describes the registers, what they are called and how
 * a pair goes out. The screen has to be constructed first, which draws the grid, and then run from
 * the stored pair; TableEditor's key loop calls back into move, edit and store.
 */
#include "screens/register_control.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "kit/grid.h"
#include "platform/text.h"
#include "screens/table_editor.h"

namespace crt::iic {
namespace {

constexpr Byte kTda4856 = 0x8C;
constexpr Byte kM52742 = 0x88;

// The table has one more column, which holds the default of every sub-address that is in no other.
constexpr int kNamedRegisters = kRegisterColumns - 1;
using RegisterNames = std::array<std::string_view, kNamedRegisters>;

// Indexed by the register's column in the table. The names are padded to 31 characters, since
// qjtext_dsp blanks as many cells as the first one has; a longer name would leave its end on the
// screen.
constexpr RegisterNames QJ_text{
    "Horizontal Position            ", "Horizontal Size                ", "Vertical Position              ",
    "Vertical Size                  ", "Side pincushion                ", "Trapezoid                      ",
    "Side Pincushion Balance        ", "Parallelogram                  ", "V Linearity                    ",
    "VFocus(B7~B4)/VOffset(B3~B0)   ", "Top Corner correction          ", "Bottom Corner Correction       ",
    "V moire                        ", "H moire                        ", "H FOCAB(B7~B6)/HFocus(B4~B0)   ",
    "Horizontal Dynamic Focus Center", "Horizontal Dynamic Focus Delay ", "Vertiacl Ramp Center           ",
    "Digital Horizontal Position    ", "S-Correction                   ", "System Control                 ",
};

// Takes over QJ_text except for columns 8 to 14, which the seven names replace: column 8 reads
// Horizontal Duty Cycle instead of V Linearity, while column 15 is the same in both.
constexpr RegisterNames kSyncProcessorNames = [] {
    constexpr std::array kFromRegister8{
        "Horizontal Duty Cycle          ", "PWM Output                     ",
        "Corner Amplitude               ", "E/W Trip Point 1&2             ",
        "E/W Trip Point 3               ", "E/W Trip Point 4               ",
        "Corner Trip Point              ",
    };
    RegisterNames names = QJ_text;
    std::copy(kFromRegister8.begin(), kFromRegister8.end(), names.begin() + 8);
    return names;
}();

struct Chip {
    std::vector<std::string_view> headers;
    Byte& (SFD::*registers)(int row, int column);
    const RegisterNames* names = nullptr;  // without them nothing is looked up
    bool sends_typed_data = false;
    // May capture by reference, as the functions below do; what it captures must outlive the
    // screen, which holds a copy of it.
    std::function<void(Byte sub_address, Byte data)> send;
};

const Grid& grid() {
    static const Grid grid{.origin = one_based(10, 10), .widths{15, 5}, .heights{1, 2}};
    return grid;
}

// Tab stores without leaving. The empty question lets Esc leave at once, which takes back nothing
// that has been sent.
constexpr KeyRules kLiveRules{.f10 = TableAction::Nothing, .tab = TableAction::Store, .question = ""};

class RegisterControl final : public TableEditor {
public:
    // Draws the grid and its headers.
    RegisterControl(IicStation& station, Chip chip)
        : TableEditor(station, {.covered = one_based(10, 10, 64, 17)}, kLiveRules),
          station_(station),
          chip_(std::move(chip)) {
        Text_Tag(pc_.console, kWhiteOnBlue, grid());
        print_headers(pc_.console, kYellowOnBlue, grid(), chip_.headers);
    }

    void run_from_stored_pair() {
        pc_.console.print(grid().inside(0, 1), kYellowOnBlue, " Sub address ");
        pc_.console.print(grid().inside(0, 1).down(1), kYellowOnBlue, " Data ");
        std::ranges::copy(station_.FDATA.QJ_Data(), pair_.begin());
        // Has to run before show_pair: for a chip with names it replaces the loaded data with the
        // register's default.
        qjtext_dsp();
        show_pair();
        run();
    }

private:
    enum Row { SubAddress, Data, kRowCount };

    static Point place_of(int row) { return grid().inside(1, 1).right(1).down(row); }
    Field cursor_cell() override { return {place_of(row_), 2}; }

    void move(Step step) override {
        row_ = wrapped(row_ + step.down, kRowCount);
        if (step.right == 0) return;
        row_ == SubAddress ? step_register(step.right) : step_data(step.right);
    }

    // Wraps among the named registers and so stays out of the extra default column: Left from
    // column 0 goes to the last name. The new pair is shown but not sent.
    void step_register(int step) {
        register_ = wrapped(register_ + step, kNamedRegisters);
        pair_[SubAddress] = entry(SFD::kSubAddressRow, register_);
        qjtext_dsp();
        show_pair();
    }

    // A typed value may lie above the maximum: it steps down by one, and up to 0.
    void step_data(int step) {
        // A sub-address that is in no named column borrows the maximum of the register that the
        // arrows last reached.
        const int maximum = entry(SFD::kRegisterMaximumRow, shown_register().value_or(register_));
        // An int, so that -1 and 256 are seen before low_byte cuts them. With a maximum of 1Fh, a
        // step up from 1Fh gives 0 and a step down from 0 gives 1Fh.
        const int next = pair_[Data] + step;
        if (step > 0) {
            pair_[Data] = low_byte(next > maximum ? 0 : next);
        } else {
            pair_[Data] = low_byte(next < 0 ? maximum : next);
        }
        show_pair();
        send();
    }

    void edit() override {
        edit_byte(pc_, place_of(row_), pair_.at(row_));
        if (row_ == SubAddress) qjtext_dsp();
        show_pair();
        // Without sends_typed_data a typed value waits for Tab; an arrow sends the stepped value,
        // not the typed one.
        if (row_ == Data && chip_.sends_typed_data) send();
    }

    void store() override {
        // The chip gets the pair first, and 10 ms to take it, before the record is changed.
        // data_save_auto comes last, when the record already holds the new pair.
        send();
        pc_.clock.delay(10ms);
        std::ranges::copy(pair_, station_.FDATA.QJ_Data().begin());
        station_.model.data_save_auto();
    }

    // Names the register of the sub-address, shows its maximum, and takes its default as the data.
    void qjtext_dsp() {
        if (chip_.names == nullptr) return;
        const std::optional<int> found = shown_register();
        const Point at = place_of(SubAddress).right(5);
        blank(pc_.console, {at, count_of(QJ_text.front())}, kWhiteOnBlue);
        blank(pc_.console, {at.down(1), 29}, kWhiteOnBlue);
        pc_.console.print(at, found ? chip_.names->at(*found) : "Unsupported Function !!");
        if (found)
            pc_.console.print(at.down(1), "MAX Value: " + hex(entry(SFD::kRegisterMaximumRow, *found)));
        pair_[Data] = entry(SFD::kDefaultRow, found.value_or(kNamedRegisters));
    }

    // If two columns share a sub-address, the first one wins.
    std::optional<int> shown_register() const {
        for (int column = 0; column < kNamedRegisters; ++column) {
            if (entry(SFD::kSubAddressRow, column) == pair_[SubAddress]) return column;
        }
        return std::nullopt;
    }

    void show_pair() {
        for (const int row : {SubAddress, Data})
            pc_.console.print(place_of(row), kWhiteOnBlue, hex(pair_.at(row)));
    }

    Byte entry(int row, int column) const { return (station_.FDATA.*chip_.registers)(row, column); }
    void send() const { chip_.send(pair_[SubAddress], pair_[Data]); }

    IicStation& station_;
    Chip chip_;
    std::array<Byte, kRowCount> pair_{};
    int row_ = SubAddress;
    int register_ = 0;  // where Left and Right have got to; a loaded or typed sub-address does not move it
};

}  // namespace

void ctrl_tda4856(IicStation& station) {
    const Chip chip{
        .headers{"Control Device", "Value"},
        .registers = &SFD::QJSYNC_Data,
        .names = &QJ_text,
        .send = [&](Byte sub_address, Byte data) { station.link.Ctrl_Dev(kTda4856, sub_address, data); },
    };
    RegisterControl{station, chip}.run_from_stored_pair();
}

void ctrl_preAmp(IicStation& station) {
    Byte device = kM52742;
    const Chip chip{
        .headers{" Device Addr "},
        .registers = &SFD::Video_Data,
        .sends_typed_data = true,
        .send = [&](Byte sub_address, Byte data) { station.link.Ctrl_Dev(device, sub_address, data); },
    };
    // Built before the address is asked for, because the constructor draws the grid that the
    // address is typed into. The send function holds device by reference and so uses what was
    // typed.
    RegisterControl screen{station, chip};
    edit_byte(station, one_based(28, 11), device);
    screen.run_from_stored_pair();
}

// Works on the same register table as ctrl_tda4856 under partly different names; set_qj needs no
// device address.
void qjsync(IicStation& station) {
    const Chip chip{
        .headers{"QJSYNC Control ", "Value"},
        .registers = &SFD::QJSYNC_Data,
        .names = &kSyncProcessorNames,
        .send = [&](Byte sub_address, Byte data) { station.link.set_qj(sub_address, data); },
    };
    RegisterControl{station, chip}.run_from_stored_pair();
}

}  // namespace crt::iic
