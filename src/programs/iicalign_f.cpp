// The chassis that keeps a copy of the monitor's elapsed-time counter in its model record, with a PWM screen
// of four channels.
#include "programs/iicalign_f.h"

#include "programs/catalog.h"

#include "kit/dialog.h"
#include "procedures/dumps.h"
#include "procedures/models.h"
#include "procedures/saved_adjustments.h"
#include "procedures/service.h"
#include "procedures/start_up.h"
#include "procedures/transfers.h"
#include "screens/edid_editor.h"
#include "screens/model_tables.h"
#include "variants/iicalign-fgh/chassis_f.h"
#include "variants/iicalign-fgh/elapsed_time.h"

namespace crt::programs {
namespace {

using iicalign_fgh::kCounterInRecord;

// Returns a copy of the shared titles with one more, leaving the shared list as it is.
std::vector<std::string_view> items() {
    std::vector<std::string_view> titles{iic::kSavedItems.begin(), iic::kSavedItems.end()};
    // Items 0 to 26 keep their numbers, the new title becomes 27, and what stood at 27 and after
    // moves up by one. The shared list needs at least 27 entries for this position to be valid.
    // Item numbers below 27, such as the 19 to 23 of the bias panel, are not affected.
    titles.insert(titles.begin() + 27, " Purity ");
    return titles;
}

// Adapts the shared table for 39 items to the extra title. With 13 items to a header row after a
// corner cell, row 2 and cell 2 stand for item 2 * 13 + 1 = 27, the place where items() puts "
// Purity ". The two positions have to move together. The table also echoes what is typed in lower
// case.
Table adjustment_table() {
    Table table = iic::adjustment_table_39();
    table.headers[2][2] = "PURI";
    table.echo = kLowerCase;
    return table;
}

// The table is built anew at each call, so the changed header stays out of the shared one and out
// of the other programs.
void adj_info(IicStation& station) {
    iic::adj_info(station, adjustment_table(), kEditable);
}

}  // namespace

// Returns the chassis by value, so that each caller owns a copy it may alter before use.
// iicalign-g does so: it replaces the titles and looks up the entry " Ctrl PWM  " by its exact
// text, blanks included, to give it another procedure. Rewording that entry here therefore means
// changing the lookup there. The elapsed-time entries all get kCounterInRecord, which tells the
// shared procedures where this chassis keeps its counter.
IicChassis build_iicalign_f_chassis() {
    using enum Legend;
    return {
        .layout = kLayout1257,
        .look = k30CellLook,
        .adjtitle = items(),
        .menus = usual_menus({
            .dist_adj{
                {" FOS.  ADJ ", {AdjustAndSelect}, iic::fos_adj},
                {" BALANCE   ", {Adjust}, iic::balance1_adj},
                {" Ctrl PWM  ", {Adjust}, iicalign_f::balance2_adj},
            },
            .color_adj{
                {" DRIVE ADJ ", {AdjustAndSelect}, iic::drive_adj},
                {" BIAS  ADJ ", {Adjust}, with(iic::bias_adj, iic::bias_panel(4, {19, 20, 21, 22, 23}))},
                {" LUMINANCE ", {Adjust}, iic::luminance_adj},
            },
            .command{
                {"PRESET START", {Run}, iicalign_f::adj_start},
                {"PRESET EXIT ", {Run}, iic::adj_exit},
                {"SELF RASTER ", {Run}, with(iic::self_ras, iic::kSelfOsd)},
                {"  DEGAUSS   ", {Adjust}, with(iic::degauss_adj, Vcp::Degauss)},
                {" CLEAR TIME ", {EscExits}, with(iicalign_fgh::clr_elapsedtime, kCounterInRecord)},
                {" READ  TIME ", {EscExits}, with(iicalign_fgh::read_elpased, kCounterInRecord)},
                {" WRITE TIME ", {Table}, with(iicalign_fgh::write_elapsed, kCounterInRecord)},
            },
            .edit{
                {" MODEL SEL. ", {Run, SelectOrCancel}, iic::change_model},
                {" EDID  INFO ",
                 {Run, Table},
                 with(iic::edid_info, iic::EdidScreen{.sides = Edge::Continue, .echo = kLowerCase})},
                {" ADJ.  INFO ", {Run, Table}, adj_info},
            },
            .eeprom{
                {" ALL  CLEAR ", {NextMenu, Run}, iicalign_f::eeprom_clr},
                {" Write EDID ", {NextMenu, Run}, iic::kx4_edid},
                {" Read EEP1/2", {NextMenu, Run}, iic::kx4_eeprom1},
                {" Read EEP3/4", {NextMenu, Run}, iic::kx4_eeprom2},
                {" Init EEPROM", {NextMenu, Run}, iicalign_f::init_eep},
            },
            .color_hot_keys = "dbca",
        }),
    };
}

// Keeps this program's own copy of the built chassis. The changes iicalign-g makes to its copy do
// not show here, but a change in the builder reaches both.
const IicChassis& iicalign_f_chassis() {
    static const IicChassis chassis = build_iicalign_f_chassis();
    return chassis;
}

// Goes through the accessor and not the builder, so that the chassis outlives the program loop.
void iicalign_f(const Hardware& hardware) {
    run_program(hardware, iicalign_f_chassis());
}

}  // namespace crt::programs
