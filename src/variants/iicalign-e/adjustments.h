// The bar screens of the ST7 chassis. Every value key sends at once; whether the model record takes part is
// the model's own choice.
#pragma once

#include "screens/iic_station.h"

namespace crt::iicalign_e {

inline constexpr Vcp kStoreValues{0xF1};
inline constexpr Vcp kStoreColor{0xFA};  // with the colour number

// The item whose code, in the model as it was loaded, says whether the model takes part.
inline constexpr int kLineAdjustmentSwitch = 25;

// Whether the screens preload the model's values into the monitor and store them back on Enter. A model that
// has FFh as the code of item 25 leaves the values to the monitor. The switch counts as it was loaded.
bool NON_LINE_ADJ(IicStation& station);

// Where the record keeps the value of an item of the balance, colour and luminance screens; colour settings 1
// and 2 have places of their own.
Number place_of(SFD& record, int item, int color = 1);

void fos_adj(IicStation& station);
void balance_adj(IicStation& station);
void drive_adj(IicStation& station);
void bias_adj(IicStation& station);
void luminance_adj(IicStation& station);

}  // namespace crt::iicalign_e
