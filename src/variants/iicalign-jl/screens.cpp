/*
 * Fits shared adjustment and geometry screens to this chassis by passing each its panel, its rules
 * or its moment of sending.
 */
#include "variants/iicalign-jl/screens.h"

#include "procedures/geometry.h"
#include "procedures/prompts.h"
#include "screens/default_table.h"
#include "variants/iicalign-cd/adjustments.h"

namespace crt::iicalign_jl {

void tilt_adj(IicStation& station) {
    constexpr int kTilt = 21;
    const BarPanel panel{
        .title{{45, 14}, "<< TILT ADJUSTMENT >>"},
        .frame{32, 14, 77, 20},
        .bars{{.item = kTilt}},
    };
    iicalign_cd::tilt_adj_sending(station, panel, iic::Sending::AfterEveryKey);
}

void quillon_run(IicStation& station) {
    iic::quillon_run(station, kViewOnly);
}

void fos_adj(IicStation& station) {
    // Leaving the mode prompt ends the procedure before anything is sent.
    if (!iic::ask_mode(station)) return;
    // Modes count from 1, geometry rows from 0: mode 3 uses row 2.
    iic::Adjustment screen{station, iic::fos_panel(), iic::Sending::BeforeEveryKey,
                           iic::geometry_row(station.FDATA, station.mode_no - 1)};
    screen.preload();
    if (screen.confirmed()) station.link.store(Vcp::StoreGeometry, 0, 150ms);
}

}  // namespace crt::iicalign_jl
