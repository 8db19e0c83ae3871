// The dialogs that wipe the monitor's EEPROM.
#pragma once

#include "kit/dialog.h"
#include "screens/iic_station.h"

namespace crt::iic {

inline constexpr DialogText kEepromAllClear{
    .frame = kTallFrame,
    .title{{30, 10}, "<< EEPROM ALL CLEAR >>"},
    .question{{25, 13}, " Do you want to clear EEPROM ?"},
    .hints{{{21, 16}, " 'Y' KEY:All EEPROM will be erased !!!"}},
    .result{{24, 19}, " All data in EEPROM are erased !!!!"},
};

// Leaves the work to the microcontroller.
void eeprom_clr(IicStation& station);
void clear_eeprom_with(IicStation& station, const DialogText& text, Vcp command);

// One key chooses all four pages, or one of them by its digit.
struct PageDialog {
    DialogText text;
    char all_pages;
    char first_page;
};

inline constexpr PageDialog kInitializePages{
    .text{
        .frame = kTallFrame,
        .title{{30, 10}, "<< Initialize EEPROM >>"},
        .question{{25, 13}, "'1'~'4': Initial EEP0~EEP3 page"},
        .hints{{{21, 16}, " 'A'Key: All Page will be Initialized !"}},
    },
    .all_pages = 'A',
    .first_page = '1',
};

// These two fill pages with FFh, frame by frame.
void init_eep(IicStation& station, const PageDialog& pages);
void init_2408(IicStation& station);

}  // namespace crt::iic
