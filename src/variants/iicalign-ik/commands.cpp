/*
 * Runs the service dialogs: a DialogText goes to command_dialog with the work as a lambda, and the
 * work runs once the operator has confirmed. Commands that touch modes, EDID or ACCESS.bus data
 * send start_com before their writes and exit_com after them, with delays between the steps. The
 * adjust dialogs instead write the whole system table and then send one of those two commands. The
 * senders return nothing, so success is judged by whether the link's count of heard frames grew
 * during the work.
 */
#include "variants/iicalign-ik/commands.h"

#include <functional>

#include "kit/dialog.h"
#include "procedures/erasing.h"
#include "variants/iicalign-ik/memory_link.h"

namespace crt::iicalign_ik {
namespace {

// Rows of the system table. A deletion takes just the monitor address from such a row and writes
// zero there; the row's own data byte stays as it is.
constexpr int kPoint0 = 1;
constexpr int kFactoryCount = 2;
constexpr int kPoint1 = 3;
constexpr int kUserCount = 4;
constexpr int kAccessBusEntries = 4;

// No sender looks at the acknowledges of the bytes, so whether the monitor answered to any of the addresses
// is all that tells an absent monitor.
class Hearing {
public:
    // Takes the count at construction, so it must be built right before the work. One heard frame
    // is enough for heard(), which therefore tells that a monitor is present, not that each frame
    // was taken.
    explicit Hearing(IicStation& station) : link_(station.legacy), before_(link_.frames_heard()) {}
    bool heard() const { return link_.frames_heard() > before_; }

private:
    const LegacyLink& link_;
    long before_;
};

// On Y runs the work, then shows the result line for a while, or the transmission error in its place.
void command_dialog(IicStation& station, const DialogText& text, const std::function<void()>& work,
                    milliseconds shown, Legend legend_again = Legend::None) {
    Dialog dialog{station, text};
    if (legend_again != Legend::None) station.gethelp(legend_again);
    if (!dialog.confirmed()) return;
    const Hearing hearing{station};
    work();
    // An empty result text means no report at all. The two adjust dialogs rely on this, so the 0ms
    // they pass is not used.
    if (!text.result.text.empty()) dialog.report(hearing.heard(), shown);
}

// The preset mode, in which the microcontroller takes the pointers.
void open_preset(IicStation& station) {
    station.legacy.start_com();
    station.clock.delay(100ms);
}

// Zero into the pointer to the first of a kind of mode and into their count.
void delete_modes(IicStation& station, int pointer_row, int count_row) {
    // The pointer goes to zero before the count, and exit_com comes last because both writes need
    // the preset mode that open_preset entered. Callers must therefore open it first and must not
    // close it again.
    byte_write(station, system_row(station.FDATA, pointer_row).address, 0);
    station.clock.delay(100ms);
    byte_write(station, system_row(station.FDATA, count_row).address, 0);
    station.clock.delay(100ms);
    station.legacy.exit_com();
}

void write_system_then(IicStation& station, const Chassis& chassis, void (LegacyLink::*command)()) {
    // The table goes out before the command. With five rows the pauses alone come to 5 x 20 + 50 +
    // 100 = 250 ms before the command is sent.
    sys_write(station, chassis);
    station.clock.delay(100ms);
    (station.legacy.*command)();
    station.clock.delay(500ms);
}

}  // namespace

void sys_write(IicStation& station, const Chassis& chassis) {
    for (int row = 0; row < count_of(chassis.system_rows); ++row) {
        const Location location = system_row(station.FDATA, row);
        byte_write(station, location.address, location.data);
    }
    station.clock.delay(50ms);
}

void adj_start(IicStation& station, const Chassis& chassis) {
    const DialogText text = command_text(33, "<< ADJUST START >>", " Do you want to Start auto adjust ? ",
                                         "'Y' Key : You can start to adjust !!");
    command_dialog(
        station, text, [&] { write_system_then(station, chassis, &LegacyLink::start_com); }, 0ms);
}

void adj_exit(IicStation& station, const Chassis& chassis) {
    const DialogText text = command_text(33, "<< ADJUST EXIT >>", " Do you want to Quit auto adjust  ? ",
                                         "'Y' Key : will Quit auto adjust !!");
    command_dialog(
        station, text, [&] { write_system_then(station, chassis, &LegacyLink::exit_com); }, 0ms);
}

void fact_del(IicStation& station, const Chassis& chassis) {
    const DialogText text =
        command_text(27, "<< FACTORY MODE ALL DELETE >>", "Do you want to delete Factory Modes ?",
                     "'Y' Key : Factory Mode will be deleted !!", 23, "All Factory Modes were deleted !!");
    const auto work = [&] {
        open_preset(station);
        // Slot 0 is mode 1. Four zero bytes cover exactly what mode_timing produces for a mode.
        // With the default count of 0 the loop is skipped, and just the pointer and the count are
        // cleared.
        for (int slot = 0; slot < chassis.modes_cleared_by_fact_del; ++slot) {
            clear(station, 4, station.FDATA.MData(slot).address());
            // Comes on top of the 200 ms that clear already waits, so each mode costs at least 400
            // ms.
            station.clock.delay(200ms);
        }
        delete_modes(station, kPoint0, kFactoryCount);
    };
    command_dialog(station, text, work, 2000ms);
}

void user_del(IicStation& station) {
    const DialogText text =
        command_text(27, "<< USER MODE ALL DELETE >>", "Do you want to delete All User Mode ?",
                     "'Y' Key : All User Mode will be deleted !!", 27, "All User Modes were deleted !!");
    const auto work = [&] {
        open_preset(station);
        delete_modes(station, kPoint1, kUserCount);
    };
    command_dialog(station, text, work, 2000ms);
}

void eeprom_clr(IicStation& station) {
    // Copies the shared dialog and replaces its result wording; title, question and positions stay
    // shared. The erasure is a single frame, sent without start_com or exit_com.
    DialogText text = iic::kEepromAllClear;
    text.result.text = " All data in EEPROM erased !!!!";
    command_dialog(
        station, text, [&] { clear_eeprom(station); }, 3000ms);
}

void ddc2ab_save(IicStation& station) {
    const DialogText text{
        .title{{31, 11}, "<< DDC2AB DATA ALL OUT >>"},
        .question{{23, 14}, "Do you want to SAVE DDC2AB DATAs ?"},
        .hints{{{20, 17}, "'Y' Key : DDC2AB DATA will be transferred!!"}},
        .result{{24, 19}, "DDC2AB DATAs are all transfered !!  "},
    };
    const auto work = [&] {
        // Stands where the result line will appear. The result has 34 characters and two trailing
        // blanks, which together cover the 36 of this line.
        print(station.console, {{24, 19}, "Now DDC2AB DATAs are transferring !!"}, kYellowOnBlue);
        station.legacy.start_com();
        station.clock.delay(100ms);
        // Sends a frame for each byte with 50 ms after it, so a block of 128 bytes takes at least
        // 6.4 s. The line printed above stays up meanwhile.
        DDC_DATA_WRITE(station, kEdidAddress, station.FDATA.DDC_Data());
        station.clock.delay(100ms);
        for (int entry = 0; entry < kAccessBusEntries; ++entry)
            Access_Bus(station, station.FDATA.ABData(entry));
        station.clock.delay(100ms);
        station.legacy.exit_com();
    };
    command_dialog(station, text, work, 1000ms, Legend::Run);
}

}  // namespace crt::iicalign_ik
