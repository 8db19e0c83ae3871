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

inline constexpr Look k30CellLook = [] {
    Look look = k32CellLook;
    look.bars = k30Cells;
    return look;
}();

// Checks the screen, loads the current model and looks for the adapter.
void start_up(IicStation& station);

// A whole program of the IIC family.
[[noreturn]] void run_program(const Hardware& hardware, const IicChassis& chassis);

}  // namespace crt
