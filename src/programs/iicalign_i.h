// What iicalign-k takes over from iicalign-i: the whole program, with its own rows and pauses.
#pragma once

#include "variants/iicalign-ik/chassis.h"

namespace crt::programs {

const iicalign_ik::Chassis& iicalign_i_rows();

// The program of a memory-write chassis, over its rows and its bar titles.
IicChassis memory_write_program(const iicalign_ik::Chassis& rows, std::vector<std::string_view> adjtitle);

inline constexpr auto kIicalignITitles = std::to_array<std::string_view>({
    " H-POSI ",
    " H-SIZE ",
    " V-POSI ",
    " V-SIZE ",
    " S_PCC ",
    " TRAPEZOID ",
    " TILT ",
    " R-DRIVE ",
    " G-DRIVE ",
    " B-DRIVE ",
    " SUB-CONT ",
    " EXT-BRT  ",
    " ABL ",
    " SOUND_VOL ",
});

}  // namespace crt::programs
