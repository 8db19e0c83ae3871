#include "variants/iicalign-fgh/chassis_f.h"

#include "procedures/adjustment.h"
#include "procedures/erasing.h"
#include "procedures/saved_adjustments.h"
#include "procedures/service.h"

namespace crt::iicalign_f {

void balance2_adj(IicStation& station) {
    iic::settings_adj(station, iic::panel_of(2, {24, 25, 26, 27}, 41, "<< CONTROL MCU PWM >>"));
}

void adj_start(IicStation& station) {
    Dialog dialog{station, iic::kAdjustStart};
    if (!dialog.confirmed()) return;
    station.link.wait_for_monitor();
    station.link.set_vcp(Vcp::AdjustStart, 0);
}

void eeprom_clr(IicStation& station) {
    DialogText text = iic::kEepromAllClear;
    text.question.text = " Do you want to clear Mode No ?";
    text.hints = {{{21, 16}, " 'Y' KEY:All Mode No will be erased !!!"}};
    text.result.text = " All Mode No are initialized !!!!";
    iic::clear_eeprom_with(station, text, Vcp::Clear);
}

void init_eep(IicStation& station) {
    const iic::PageDialog pages{
        .text{
            .frame{.outer{17, 10, 63, 20}, .inner{21, 12, 58, 14}, .cleared = kTallFrame.cleared},
            .title{{30, 10}, "<< Initialize EEPROM >>"},
            .question{{22, 13}, "Do you want to initialize all pages?"},
            .hints{{{20, 16}, "'Y'Key: All Page will be cleared !"},
                   {{20, 17}, "'0'~'3'Key: Each page will be cleared !"}},
        },
        .all_pages = 'Y',
        .first_page = '0',
    };
    iic::init_eep(station, pages);
}

}  // namespace crt::iicalign_f
