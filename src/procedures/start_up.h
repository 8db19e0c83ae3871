#pragma once

#include "screens/iic_station.h"

namespace crt {

inline constexpr Look k32CellLook{
    .title_bar{
        .left{.dark = 6, .medium = 6, .light = 5},
        .caption = "<< IIC ADJUSTMENT  PROGRAM :              >>",
        .right{.dark = 7, .medium = 6, .light = 5},
        .name_width = 12,
    },
    .legend_background = Color::Cyan,
    .bars = k32Cells,
};

// The work name as long as it is.
inline constexpr Look kUnpaddedNameLook = [] {
    Look look = k32CellLook;
    look.title_bar.name_width = 0;
    return look;
}();

inline constexpr Look k30CellLook = [] {
    Look look = k32CellLook;
    look.bars = k30Cells;
    return look;
}();

// The items of the five pull-downs that most chassis have, under the usual bar and with the usual QUIT.
struct IicMenus {
    std::vector<MenuItem<IicStation>> dist_adj;
    std::vector<MenuItem<IicStation>> color_adj;
    std::vector<MenuItem<IicStation>> command;
    std::vector<MenuItem<IicStation>> edit;
    std::vector<MenuItem<IicStation>> eeprom;
    std::string_view color_hot_keys = "dba";
    std::string_view command_hot_keys = "selu";
    std::string_view quit_bar_item = "   QUIT    ";
    std::string_view quit_item = "  QUIT  ";
    std::function<void(IicStation&)> at_menu_bar;
};
MenuTree<IicStation> usual_menus(IicMenus menus);

// Checks the screen, loads the current model and looks for the adapter.
void start_up(IicStation& station);

// A whole program of the IIC family.
[[noreturn]] void run_program(const Hardware& hardware, const IicChassis& chassis);

}  // namespace crt
