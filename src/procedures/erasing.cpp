#include "procedures/erasing.h"

#include "iiclink/blocks.h"
#include "kit/key.h"
#include "kit/popups.h"
#include "procedures/prompts.h"
#include "procedures/service.h"

namespace crt::iic {
namespace {

constexpr int kPages = 4;

}  // namespace

void eeprom_clr(IicStation& station) {
    clear_eeprom_with(station, kEepromAllClear, Vcp::Clear);
}

void clear_eeprom_with(IicStation& station, const DialogText& text, Vcp command) {
    command_dialog(station, text, command, 0, 100ms);
}

void init_eep(IicStation& station, const PageDialog& pages) {
    const Dialog dialog{station, pages.text};
    const Key key = mkeycheck(station.keyboard);
    station.link.wait_for_monitor();
    for (int page = 0; page < kPages; ++page) {
        if (key == key_of(pages.all_pages) || byte_of(key) == pages.first_page + page)
            erase_page(station.link, page);
    }
}

void init_2408(IicStation& station) {
    DialogText text = command_text(33, "<< EEPROM INIT >>", " Do you want to init EEPROM ? ",
                                   "'Y' Key : You can start to init !!");
    text.frame.cleared = {2, 5, 77, 20};
    const Dialog dialog{station, text};
    if (mkeycheck(station.keyboard) != Key::Yes) return;

    show_progress(station, "Initialize EEPROM now, wait moment !!");
    station.link.wait_for_monitor();
    bool acknowledged = true;
    for (int page = 0; page < kPages; ++page) acknowledged &= erase_page(station.link, page);
    if (acknowledged) {
        station.console.print(blinking(kWhiteOnBlue), " OK !!");
    } else {
        notify(station, kTransmissionError);
    }
}

}  // namespace crt::iic
