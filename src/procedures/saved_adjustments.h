// The bar screens of the chassis whose record keeps the last stored value of every item, in `SaveADJData`.
#pragma once

#include <array>
#include <string_view>

#include "procedures/adjustment.h"

namespace crt::iic {

// clang-format off
inline constexpr auto kSavedItems = std::to_array<std::string_view>({
    " H-POSI ", " H-SIZE ", " V-POSI ", " V-SIZE ", " S_PCC ", " TRAPEZOID ",  //
    " PIN BALANCE ", " PARALLELOGRAM ", " TOP CORNER ", " BOTTOM CORNER ", " H MOIRE ", " V MOIRE ",
    " CONTRAST ", " BRIGHTNESS ", " ABL ",
    " R-DRIVE ", " G-DRIVE ", " B-DRIVE ", " SUB CONTRAST ",
    " R-BIAS ", " G-BIAS ", " B-BIAS ", " SUB BRIGHT ", " G2_ADJ",
    " TILT ", " High Voltage ", " Hsize PWM ", " DEGAUSSING ",
});
// clang-format on

// Where `SaveADJData` keeps the items of a panel.
Places saved_values(IicStation& station, const BarPanel& panel);

// Every mode starts from the saved values, and only mode 1 changes them.
void fos_adj(IicStation& station);

// Any panel whose values are stored as settings; and the two that most of these chassis have.
void settings_adj(IicStation& station, const BarPanel& panel);
void balance1_adj(IicStation& station);
void balance2_adj(IicStation& station);

void drive_adj(IicStation& station);
void bias_adj(IicStation& station, const BarPanel& panel);
void luminance_adj(IicStation& station);

}  // namespace crt::iic
