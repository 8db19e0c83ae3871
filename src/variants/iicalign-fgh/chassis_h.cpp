#include "variants/iicalign-fgh/chassis_h.h"

#include "procedures/adjustment.h"
#include "procedures/erasing.h"
#include "procedures/saved_adjustments.h"
#include "procedures/service.h"

namespace crt::iicalign_h {

void balance1_adj(IicStation& station) {
    iic::settings_adj(station, iic::balance_panel({6, 7, 8, 9}));
}

void balance2_adj(IicStation& station) {
    iic::settings_adj(station, iic::panel_of(5, {24}, 50, "<< TILT >>"));
}

void bias_adj(IicStation& station) {
    iic::bias_adj(station, iic::bias_panel(4, {19, 20, 21, 22}));
}

void luminance_adj(IicStation& station) {
    const BarPanel panel = iic::luminance_panel(2, {13, 14});
    iic::Adjustment screen{station, panel, iic::Sending::AfterValueKeys, iic::saved_values(station, panel)};
    if (!screen.confirmed()) return;

    station.link.store(Vcp::StoreColor, 1, 250ms);
    station.link.store(Vcp::StoreSettings, 0, 250ms);
    screen.keep_and_save();
}

void self_ras(IicStation& station) {
    iic::SelfRaster raster = iic::kSelfOsd;
    raster.text.hints = {{{22, 17}, "'Y' Key : 06 will change to user's mode!!"},
                         {{22, 18}, "'N' Key : 05 will return to full white!!"}};
    iic::self_ras(station, raster);
}

void init_eep(IicStation& station) {
    iic::PageDialog pages = iic::kInitializePages;
    pages.text.question.text = "N 1-4 : Initialize each page";
    iic::init_eep(station, pages);
}

}  // namespace crt::iicalign_h
