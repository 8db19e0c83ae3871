// The dialogs that send one service command to the monitor.
#pragma once

#include "kit/dialog.h"
#include "screens/iic_station.h"

namespace crt::iic {

// On Y: waits for the monitor, repeats the command until it is acknowledged, and pauses. A result line, if
// the text has one, then stands for as long again.
void command_dialog(IicStation& station, const DialogText& text, Vcp command, int value = 0,
                    milliseconds pause = 0ms);

// Into and out of the preset mode, in which the monitor takes adjustments.
void adj_start(IicStation& station);
void adj_exit(IicStation& station);

void user_clr(IicStation& station);

void degauss_adj(IicStation& station, Vcp command);

// A flag in the monitor's EEPROM. Y writes 0 there.
struct SelfRaster {
    DialogText text;
    Address flag;
    Byte on_no = 0xFF;
};
void self_ras(IicStation& station, const SelfRaster& raster);

// Waits for the monitor and writes the bytes in one frame. It ends at a byte that is refused, and the
// operator is told.
bool write_checked(IicStation& station, Address address, ByteSpan bytes);

// A blinking line above a dialog, for as long as its work lasts.
void show_progress(IicStation& station, std::string_view text);

inline constexpr DialogText kAdjustStart = command_text(
    33, "<< ADJUST START >>", " Do you want to Start auto adjust ? ", "'Y' Key : You can start to adjust !!");

inline constexpr DialogText kAdjustExit = command_text(
    33, "<< ADJUST EXIT >>", " Do you want to Quit auto adjust  ? ", "'Y' Key : will Quit auto adjust !!");

// Between the user's own picture and full white.
inline constexpr SelfRaster kSelfOsd{
    .text{
        .title{{24, 11}, "<< Changing Self Raster Mode >>"},
        .question{{22, 14}, " Do you want to change Self Raster ? "},
        .hints{{{21, 17}, "'Y' Key : will change to user's SelfOSD!!"},
               {{21, 18}, "'N' Key : will return to full white!!"}},
    },
    .flag = eeprom(3, 0x7A),
};

inline constexpr DialogText kRemoveSelfRaster{
    .title{{24, 11}, "<< Self Raster Disable/Enable >>"},
    .question{{22, 14}, " Do you want to Remove Self Raster ? "},
    .hints{{{22, 17}, "'Y' Key : will Remove Self Raster !!"},
           {{22, 18}, "'N' Key : will Enable Self Raster !!"}},
};

}  // namespace crt::iic
