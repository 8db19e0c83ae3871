#include "variants/iicalign-e/factory.h"

#include "procedures/erasing.h"
#include "procedures/service.h"

namespace crt::iicalign_e {
namespace {

constexpr Vcp kAdjustStart{0xFC};
constexpr Vcp kAdjustExit{0xFD};
constexpr Vcp kFactoryOn{0xF3};
constexpr Vcp kFactoryOff{0xF4};
constexpr Vcp kDeleteUserModes{0xF7};
constexpr Vcp kDeleteFactoryModes{0xF5};
constexpr Vcp kDeleteCurrentMode{0xF2};
constexpr Vcp kClearEeprom{0xEA};

// A dialog whose code goes out on Y until it is acknowledged; then the monitor is given the pause.
struct FactoryCommand {
    std::string_view title;
    std::string_view question;
    std::string_view hint;
    Vcp code;
    milliseconds pause = 0ms;
};

void run(IicStation& station, const FactoryCommand& command) {
    const DialogText text = command_text(33, command.title, command.question, command.hint);
    iic::command_dialog(station, text, command.code, 0, command.pause);
}

}  // namespace

void adj_start(IicStation& station) {
    iic::command_dialog(station, iic::kAdjustStart, kAdjustStart);
}

void adj_exit(IicStation& station) {
    iic::command_dialog(station, iic::kAdjustExit, kAdjustExit, 0, 100ms);
}

void adj_facon(IicStation& station) {
    run(station, {.title = "<<  FACTORY ON  >>",
                  .question = " Do you want to Factory mode on   ? ",
                  .hint = "'Y' Key : You can start to adjust !!",
                  .code = kFactoryOn});
}

void adj_facoff(IicStation& station) {
    run(station, {.title = "<< FACTORY OFF >>",
                  .question = " Do you want to Copy factory mode ? ",
                  .hint = "'Y' Key : will Copy factory mode !",
                  .code = kFactoryOff,
                  .pause = 100ms});
}

void adj_usrdel(IicStation& station) {
    run(station, {.title = "<< USER MD DEL. >>",
                  .question = " Do you want to user mode all delete? ",
                  .hint = "'Y' Key : You can delete to u_mode !!",
                  .code = kDeleteUserModes});
}

void adj_facdel(IicStation& station) {
    run(station, {.title = "<< FCT MD DEL. >>",
                  .question = " Do you want to fac. mode all delete? ",
                  .hint = "'Y' Key : You can delete to f_mode !!",
                  .code = kDeleteFactoryModes});
}

void adj_cmdel(IicStation& station) {
    run(station, {.title = "<< CUR. MD DEL. >>",
                  .question = " Do you want to current mode delete ? ",
                  .hint = "'Y' Key : You can delete to c_mode !!",
                  .code = kDeleteCurrentMode});
}

void eeprom_clr(IicStation& station) {
    iic::clear_eeprom_with(station, iic::kEepromAllClear, kClearEeprom);
}

}  // namespace crt::iicalign_e
