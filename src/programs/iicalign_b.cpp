// The chassis whose microcontroller keeps the balance, tilt, purity, convergence and focus values in a table
// of its own, measures the earth's magnetic field, and has a uPC1884 sync processor behind it.
#include "procedures/dumps.h"
#include "procedures/erasing.h"
#include "procedures/geometry.h"
#include "procedures/models.h"
#include "procedures/service.h"
#include "procedures/start_up.h"
#include "procedures/transfers.h"
#include "programs/catalog.h"
#include "screens/edid_editor.h"
#include "screens/register_control.h"
#include "variants/iicalign-b/adjustments.h"
#include "variants/iicalign-b/extensions.h"
#include "variants/iicalign-b/items.h"

namespace crt::programs {
namespace {

using namespace iicalign_b;
using namespace iic;
using enum Legend;

// Its code is the middle row of the record's first item.
void degauss(IicStation& station) {
    // The code is read from the model record at the moment of the call, so it follows whatever
    // record the station holds then. The braces make the compiler refuse a value type that could
    // be cut short on its way into Vcp.
    degauss_adj(station, Vcp{station.FDATA.ADJ_Data(1, 0)});
}

// The cursor is switched on for typing the name and off again once create_model returns. The
// at_menu_bar hook of the chassis switches it off too, so the menu bar does not depend on this
// function alone.
void model_save(IicStation& station) {
    cursor_on(station.console);
    create_model(station, " Please Input the New Model Name : ");
    cursor_off(station.console);
}

// No on_no is given, so the default of SelfRaster holds; iicalign-c names the same text but
// another flag address and its own on_no value.
constexpr SelfRaster kSelfRaster{.text = kRemoveSelfRaster, .flag = eeprom(2, 0x7A)};

}  // namespace

// Both iicalign_b and iic are opened in this file, so adj_start and adj_exit are written with
// their namespace: the start is the chassis's own, the exit is the shared one. The degauss entry
// is the local function, which takes its code from the record and not from a constant. cal_ems can
// be reached from two menus, under DIST. ADJ with the Adjust legend and under COMMAND with Run, so
// a change to it shows in both. The at_menu_bar hook captures nothing and works on the station it
// is given.
const IicChassis& iicalign_b_chassis() {
    static const IicChassis chassis{
        .layout = kLayout1205,
        .link{.timing = kFastTiming},
        .look = k32CellLook,
        .adjtitle{kAdjustmentTitles.begin(), kAdjustmentTitles.end()},
        .menus = usual_menus({
            .dist_adj{
                {" FOS.  ADJ ", {AdjustAndSelect}, fos_adj},
                {"  BALANCE  ", {Adjust}, balance_adj},
                {" TILT&MISC1", {Adjust}, tilt_adj},
                {" MISCELLA2 ", {Adjust}, misc2_adj},
                {" SIZE  MAX ", {Adjust}, sizemax_adj},
                {"  CAL EMS  ", {Adjust}, cal_ems},
            },
            .color_adj{
                {" DRIVE ADJ ", {AdjustAndSelect}, drive_adj},
                {" BIAS  ADJ ", {Adjust}, bias_adj},
                {" LUMINANCE ", {Adjust}, luminance_adj},
                {"  DEGAUSS  ", {Adjust}, degauss},
            },
            .command{
                {"PRESET START", {Run}, iicalign_b::adj_start},
                {"PRESET EXIT ", {Run}, iic::adj_exit},
                {"  uPC1884   ", {Run}, qjsync},
                {"SLEF RASTER ", {Run}, with(self_ras, kSelfRaster)},
                {"  CAL EMS   ", {Run}, cal_ems},
            },
            .edit{
                {" MODEL SAVE ", {Run, Cancel}, model_save},
                {" MODEL SEL. ", {Run, SelectOrCancel}, change_model},
                {" EDID  INFO ", {Run, Table}, with(edid_info, EdidScreen{})},
            },
            .eeprom{
                {" MODE CLEAR ", {NextMenu, Run}, eeprom_clr},
                {" EDID READ  ", {NextMenu, Run}, read_2421},
                {" KX4 W_EDID ", {NextMenu, Run}, kx4_edid},
                {" OSD BRIGHT ", {NextMenu, Run}, OSD},
            },
            .at_menu_bar = [](IicStation& station) { cursor_off(station.console); },
        }),
    };
    return chassis;
}

// Hands the finished chassis to the same loop that the other IIC programs use.
void iicalign_b(const Hardware& hardware) {
    run_program(hardware, iicalign_b_chassis());
}

}  // namespace crt::programs
