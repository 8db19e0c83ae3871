// The chassis that keeps the elapsed-time counter among the first bytes of an EEPROM page, and has fewer
// menu items and screens of four, one and two bars.
#include "kit/dialog.h"
#include "procedures/erasing.h"
#include "procedures/models.h"
#include "procedures/saved_adjustments.h"
#include "procedures/service.h"
#include "procedures/start_up.h"
#include "procedures/transfers.h"
#include "programs/catalog.h"
#include "screens/edid_editor.h"
#include "screens/model_tables.h"
#include "variants/iicalign-b/extensions.h"
#include "variants/iicalign-fgh/chassis_h.h"
#include "variants/iicalign-fgh/elapsed_time.h"

namespace crt::programs {
namespace {

using iicalign_fgh::kCounterInBlock;

// Renames two titles in a copy of the shared list. The number of items stays the same, unlike in
// iicalign-f, which inserts one, so no later item is renumbered.
std::vector<std::string_view> items() {
    std::vector<std::string_view> titles{iic::kSavedItems.begin(), iic::kSavedItems.end()};
    // at checks the index: if the shared list were ever shorter than this, the call would throw
    // and not write past the end.
    titles.at(25) = " PURITY ";
    titles.at(26) = " CONVERGENCE ";
    return titles;
}

// Uses the shared table for 39 items unchanged, since renaming two titles moves no item. It is
// made afresh for each call.
void adj_info(IicStation& station) {
    iic::adj_info(station, iic::adjustment_table_39(), kEditable);
}

}  // namespace

// The three elapsed-time entries run the same procedures as in iicalign-f, but with
// kCounterInBlock, because the counter lies in an EEPROM page here and not in the model record.
// The argument has to be the same for all three, or one would read or write the counter in a
// different place from the others. The screens with fewer bars come from iicalign_h, the start
// command from iicalign_b, and the clearing of the EEPROM is the shared one.
const IicChassis& iicalign_h_chassis() {
    using enum Legend;
    static const IicChassis chassis{
        .layout = kLayout1253,
        .look = k30CellLook,
        .adjtitle = items(),
        .menus = usual_menus({
            .dist_adj{
                {" FOS.  ADJ ", {AdjustAndSelect}, iic::fos_adj},
                {"  BALANCE  ", {Adjust}, iicalign_h::balance1_adj},
                {"   TILT    ", {Adjust}, iicalign_h::balance2_adj},
            },
            .color_adj{
                {" DRIVE ADJ ", {AdjustAndSelect}, iic::drive_adj},
                {" BIAS  ADJ ", {Adjust}, iicalign_h::bias_adj},
                {" LUMINANCE ", {Adjust}, iicalign_h::luminance_adj},
            },
            .command{
                {"PRESET START", {Run}, iicalign_b::adj_start},
                {"PRESET  EXIT", {Run}, iic::adj_exit},
                {"SELF  RASTER", {Run}, iicalign_h::self_ras},
                {" CLEAR TIME ", {Run}, with(iicalign_fgh::clr_elapsedtime, kCounterInBlock)},
                {" READ  TIME ", {ReadTime}, with(iicalign_fgh::read_elpased, kCounterInBlock)},
                {" WRITE TIME ", {WriteTime}, with(iicalign_fgh::write_elapsed, kCounterInBlock)},
            },
            .edit{
                {" MODEL SEL. ", {Run, SelectOrCancel}, iic::change_model},
                {" EDID  INFO ", {Run, Table}, with(iic::edid_info, iic::EdidScreen{})},
                {" ADJ.  INFO ", {Run, Table}, adj_info},
            },
            .eeprom{
                {" ALL  CLEAR ", {NextMenu, Run}, iic::eeprom_clr},
                {" WRITE EDID ", {NextMenu, Run}, iic::kx4_edid},
            },
            .color_hot_keys = "dbca",
        }),
    };
    return chassis;
}

// Passes on the hardware as it was given; the chassis holds no state of a session, being const.
void iicalign_h(const Hardware& hardware) {
    run_program(hardware, iicalign_h_chassis());
}

}  // namespace crt::programs
