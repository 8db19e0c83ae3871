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

DialogText text_of(std::string_view title, std::string_view question, std::string_view hint) {
    return command_text(33, title, question, hint);
}

}  // namespace

void adj_start(IicStation& station) {
    iic::command_dialog(station, iic::kAdjustStart, kAdjustStart);
}

void adj_exit(IicStation& station) {
    iic::command_dialog(station, iic::kAdjustExit, kAdjustExit, 0, 100ms);
}

void adj_facon(IicStation& station) {
    const DialogText text = text_of("<<  FACTORY ON  >>", " Do you want to Factory mode on   ? ",
                                    "'Y' Key : You can start to adjust !!");
    iic::command_dialog(station, text, kFactoryOn);
}

void adj_facoff(IicStation& station) {
    const DialogText text = text_of("<< FACTORY OFF >>", " Do you want to Copy factory mode ? ",
                                    "'Y' Key : will Copy factory mode !");
    iic::command_dialog(station, text, kFactoryOff, 0, 100ms);
}

void adj_usrdel(IicStation& station) {
    const DialogText text = text_of("<< USER MD DEL. >>", " Do you want to user mode all delete? ",
                                    "'Y' Key : You can delete to u_mode !!");
    iic::command_dialog(station, text, kDeleteUserModes);
}

void adj_facdel(IicStation& station) {
    const DialogText text = text_of("<< FCT MD DEL. >>", " Do you want to fac. mode all delete? ",
                                    "'Y' Key : You can delete to f_mode !!");
    iic::command_dialog(station, text, kDeleteFactoryModes);
}

void adj_cmdel(IicStation& station) {
    const DialogText text = text_of("<< CUR. MD DEL. >>", " Do you want to current mode delete ? ",
                                    "'Y' Key : You can delete to c_mode !!");
    iic::command_dialog(station, text, kDeleteCurrentMode);
}

void eeprom_clr(IicStation& station) {
    iic::clear_eeprom_with(station, iic::kEepromAllClear, kClearEeprom);
}

}  // namespace crt::iicalign_e
