// The pair of chassis whose microcontroller takes every value as a write into its memory, at an address that
// the model record gives. What sets the two apart is here.
#pragma once

#include <optional>

#include "screens/byte_table.h"

namespace crt::iicalign_ik {

struct Pauses {
    milliseconds mode_frame;   // after each frame of a mode's timing or geometry
    milliseconds mode_step;    // between the steps of a mode's store
    milliseconds color_frame;  // after the three drives of a colour set
    milliseconds color_store;  // after a whole colour set
};

struct Chassis {
    int abl_item = 0;
    std::optional<int> sub_contrast_item;  // goes out 80h up, unless it is inverted

    // The labels of the record's rows, one for each row in use.
    Texts adjustment_columns;  // an item each
    Texts system_rows;
    Texts color_rows;
    int tilt_row = 0;  // of Sys_Data
    int abl_row = 0;   // of Color_Data

    Pauses pauses;

    // The colour store runs inside the preset mode.
    bool color_store_after_start = false;

    // The flag of a mode that has its geometry written a second time, at its Re_Data address.
    Byte& (Mode_Save::*second_copy_if)() const = &Mode_Save::Fac_Usr;

    // fact_del first clears the timing of so many modes, from mode 1 on.
    int modes_cleared_by_fact_del = 0;

    // Of the adjustment, EDID and default screens. Nothing can be typed into them.
    KeyRules view_rules = kStoreOnF10;
};

}  // namespace crt::iicalign_ik
