// The adjustment items of this chassis, by number. Items 6 to 22 are kept in `system_data`, from entry 0 on.
#pragma once

#include <array>
#include <string_view>

namespace crt::iicalign_b {

// Item 8 has no bar.
inline constexpr auto kAdjustmentTitles = std::to_array<std::string_view>({
    // the geometry of a mode
    " H-POSI ",
    " H-SIZE ",
    " V-POSI ",
    " V-SIZE ",
    " S_PCC ",
    " TRAPEZOID ",
    // balance
    " PIN BALANCE ",
    " KEY BALANCE ",
    " H LINEARITY ",
    " V S LINEAR  ",
    " V C LINEAR  ",
    " PIN S CORR  ",
    " PIN W CORR  ",
    // tilt and the first miscellany
    " TILT ",
    " HSIZE MAX  ",
    " VSIZE MAX  ",
    " H MOIRE ",
    " V MOIRE ",
    // the second
    " PURITY ",
    " H STC ",
    " V STC ",
    " DF PHASE   ",
    " DF PARABOLA",
    // colour
    " R-DRIVE ",
    " G-DRIVE ",
    " B-DRIVE ",
    " SUB CONTRAST ",
    " R-BIAS ",
    " G-BIAS ",
    " B-BIAS ",
    " SUB BRIGHT ",
    // luminance
    " CONTRAST ",
    " BRIGHTNESS ",
    " ABL ",
    " COR BRIGHT ",
});

}  // namespace crt::iicalign_b
