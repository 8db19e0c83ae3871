// What the two programs for this chassis share beyond their procedures.
#pragma once

#include <array>
#include <string_view>

#include "screens/iic_station.h"

namespace crt::iicalign_cd {

// Items 24 and 25 have no bar: COLOR CURVE's maximum is the number of colour temperatures, and DEGAUSSING's
// code the degauss command.
inline constexpr auto kAdjustmentTitles = std::to_array<std::string_view>({
    " H-POSI ",
    " H-SIZE ",
    " V-POSI ",
    " V-SIZE ",
    " S_PCC ",
    " TRAPEZOID ",
    " PIN BALANCE ",
    " KEY BALANCE ",
    " H LINEARITY ",
    " V LINEARITY ",
    " CONTRAST ",
    " BRIGHTNESS ",
    " ABL ",
    " R-DRIVE ",
    " G-DRIVE ",
    " B-DRIVE ",
    " SUB CONTRAST ",
    " R-BIAS ",
    " G-BIAS ",
    " B-BIAS ",
    " SUB BRIGHT ",
    " TILT ",
    " AUDIO VOLUME ",
    " MIC VOLUME ",
    " COLOR CURVE ",
    " DEGAUSSING ",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
});

// The 26 items' codes and maxima, in two blocks.
void adj_info(IicStation& station);

// The manufacturer identification.
void kx4_2ab_info(IicStation& station);

}  // namespace crt::iicalign_cd
