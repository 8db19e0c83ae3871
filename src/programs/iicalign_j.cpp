// A VCP chassis with a reduced menu, on the fast bus and the record of 1127 bytes. Its values live in the
// monitor: no bar screen writes the record, and its data screens can only be looked at.
#include "procedures/adjustment.h"
#include "procedures/erasing.h"
#include "procedures/service.h"
#include "procedures/start_up.h"
#include "procedures/transfers.h"
#include "programs/catalog.h"
#include "screens/edid_editor.h"
#include "screens/model_tables.h"
#include "variants/iicalign-b/extensions.h"
#include "variants/iicalign-cd/adjustments.h"
#include "variants/iicalign-cd/chassis.h"
#include "variants/iicalign-jl/screens.h"

namespace crt::programs {
namespace {

using namespace iic;
using enum Legend;

}  // namespace

// The chassis is a function-local static: the first call builds it and later calls return the same
// object, so the reference stays valid until the program ends. It keeps a reference to kLayout1127
// rather than a copy, so that layout has to live as long.
const IicChassis& iicalign_j_chassis() {
    // The titles are copied as views into the characters of kAdjustmentTitles, and their order
    // matters: IicStation::adjtitle indexes them by item number and throws std::out_of_range past
    // the end. The lists give no columns or hot keys, unlike a menu tree written out in full.
    // Texts within one pull-down are padded to one width, 11 cells under dist_adj and 12 under
    // command; keep this when renaming an item.
    static const IicChassis chassis{
        .layout = kLayout1127,
        .link{.timing = kFastTiming},
        .look = k32CellLook,
        .adjtitle{iicalign_cd::kAdjustmentTitles.begin(), iicalign_cd::kAdjustmentTitles.end()},
        .menus = usual_menus({
            .dist_adj{
                {" FOS.  ADJ ", {AdjustAndSelect}, iicalign_cd::fos_adj},
                {"  BALANCE  ", {Adjust}, with(iicalign_cd::balance_adj, balance_panel({6, 7, 8, 9}))},
                {" TILT  ADJ ", {Adjust}, iicalign_jl::tilt_adj},
            },
            .color_adj{
                {" DRIVE ADJ ", {AdjustAndSelect}, iicalign_cd::drive_adj},
                {" BIAS  ADJ ", {Adjust}, iicalign_cd::bias_adj},
                {" LUMINANCE ", {Adjust}, with(iicalign_cd::luminance_adj, iicalign_cd::kStoreAsSettings)},
            },
            .command{
                {"PRESET START", {Run}, iicalign_b::adj_start},
                {"PRESET EXIT ", {Run}, adj_exit},
                {" USERMD CLR ", {Run}, user_clr},
            },
            .edit{
                {" EDID  INFO ", {Run, Table}, with(edid_info, EdidScreen{.rules = kViewOnly})},
                {"  2AB INFO  ", {Run, Table}, with(kx4_2ab_info, Edge::Wrap, kViewOnly)},
                {" ADJ.  INFO ", {Run, Table}, with(adj_info, adjustment_table_26(), kViewOnly)},
            },
            .eeprom{
                {" ALL  CLEAR ", {NextMenu, Run}, eeprom_clr},
                {"  KX4 2AB   ", {NextMenu, Run}, kx4_2ab},
                {" KX4 W_EDID ", {NextMenu, Run}, kx4_edid},
            },
            .quit_bar_item = "   EXIT    ",
            .quit_item = "  EXIT  ",
        }),
    };
    return chassis;
}

// Takes just the Hardware, so that main can hand this function over by name when the build selects
// it.
void iicalign_j(const Hardware& hardware) {
    run_program(hardware, iicalign_j_chassis());
}

}  // namespace crt::programs
