// The reduced tool for the chassis of iicalign-c: the smallest menu tree of the family, on the slow bus.
#include "procedures/adjustment.h"
#include "procedures/erasing.h"
#include "procedures/models.h"
#include "procedures/service.h"
#include "procedures/start_up.h"
#include "procedures/transfers.h"
#include "programs/catalog.h"
#include "screens/edid_editor.h"
#include "variants/iicalign-b/extensions.h"
#include "variants/iicalign-cd/adjustments.h"
#include "variants/iicalign-cd/chassis.h"

namespace crt::programs {
namespace {

using namespace iicalign_cd;
using namespace iic;
using enum Legend;

// The slow timing, but a shorter wait before the acknowledge clock.
constexpr BusTiming kTiming = [] {
    // Starts from a full copy of the slow timing and replaces one value, so a later change to any
    // other part of kSlowTiming reaches this chassis as well. The lambda runs at compile time,
    // since its result initialises a constexpr.
    BusTiming timing = kSlowTiming;
    timing.slave_acknowledge.before = 2;
    return timing;
}();

}  // namespace

// The record layout and the titles are those of iicalign-c, so the item numbers mean the same in
// both: 6 and 7 for balance, 21 for tilt. The differences lie in the bus timing, in shorter panels
// and in two procedures: the first screen runs fos_adj_and_save in place of fos_adj, and luminance
// stores as colour 1. When a shared item is renumbered, correct the lists in both files.
const IicChassis& iicalign_d_chassis() {
    static const IicChassis chassis{
        .layout = kLayout1127,
        .link{.timing = kTiming},
        .look = k32CellLook,
        .adjtitle{kAdjustmentTitles.begin(), kAdjustmentTitles.end()},
        .menus = usual_menus({
            .dist_adj{
                {" FOS.  ADJ ", {AdjustAndSelect}, fos_adj_and_save},
                {"  BALANCE  ", {Adjust}, with(balance_adj, balance_panel({6, 7}))},
                {"   TILT    ", {Adjust}, with(tilt_adj, tilt_panel({21}))},
            },
            .color_adj{
                {" DRIVE ADJ ", {AdjustAndSelect}, drive_adj},
                {" BIAS  ADJ ", {Adjust}, bias_adj},
                {" LUMINANCE ", {Adjust}, with(luminance_adj, kStoreAsColor1)},
            },
            .command{
                {"PRESET START", {Run}, iicalign_b::adj_start},
                {"PRESET EXIT ", {Run}, iic::adj_exit},
            },
            .edit{
                {" MODEL SEL. ", {Run, SelectOrCancel}, change_model},
                {" EDID  INFO ", {Run, Table}, with(edid_info, EdidScreen{})},
            },
            .eeprom{
                {" ALL  CLEAR ", {NextMenu, Run}, eeprom_clr},
                {" WRITE EDID ", {NextMenu, Run}, kx4_edid},
            },
        }),
    };
    return chassis;
}

// Needs no set-up of its own; the slower bus comes with the chassis through its link.
void iicalign_d(const Hardware& hardware) {
    run_program(hardware, iicalign_d_chassis());
}

}  // namespace crt::programs
