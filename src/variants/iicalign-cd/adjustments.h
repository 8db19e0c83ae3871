// The bar screens of the chassis whose microcontroller keeps every adjustment itself. Apart from the
// geometry, the values live only in the working table for the run: nothing loads them from the model record
// or stores them there.
#pragma once

#include <initializer_list>

#include "iiclink/frames.h"
#include "kit/bar_screen.h"
#include "procedures/adjustment.h"
#include "screens/iic_station.h"

namespace crt::iicalign_cd {

// The geometry of one display mode starts from the record; the record takes that of mode 1 only.
void fos_adj(IicStation& station);

// The same, and the model file is saved as well.
void fos_adj_and_save(IicStation& station);

// Each chassis has its own rows in these two.
void balance_adj(IicStation& station, const BarPanel& panel);

// TILT starts at half its maximum on every visit.
void tilt_adj(IicStation& station, const BarPanel& panel);
void tilt_adj_sending(IicStation& station, const BarPanel& panel, iic::Sending sending);
BarPanel tilt_panel(std::initializer_list<int> items);

void drive_adj(IicStation& station);
void bias_adj(IicStation& station);

// The luminance screen, and how the monitor is told to store it.
struct LuminanceStore {
    Vcp command;
    int value;
};
inline constexpr LuminanceStore kStoreAsSettings{.command = Vcp::StoreSettings, .value = 0};
inline constexpr LuminanceStore kStoreAsColor1{.command = Vcp::StoreColor, .value = 1};
void luminance_adj(IicStation& station, LuminanceStore store);

}  // namespace crt::iicalign_cd
