// The full service tool for the chassis whose microcontroller takes every adjustment as a set-feature command
// from one table of 26 items, with a TDA4854 sync processor behind it.
#include "procedures/adjustment.h"
#include "procedures/dumps.h"
#include "procedures/erasing.h"
#include "procedures/geometry.h"
#include "procedures/models.h"
#include "procedures/prompts.h"
#include "procedures/service.h"
#include "procedures/start_up.h"
#include "procedures/transfers.h"
#include "programs/catalog.h"
#include "screens/default_table.h"
#include "screens/edid_editor.h"
#include "screens/mode_table.h"
#include "screens/model_tables.h"
#include "screens/register_control.h"
#include "screens/register_tables.h"
#include "variants/iicalign-b/extensions.h"
#include "variants/iicalign-cd/adjustments.h"
#include "variants/iicalign-cd/chassis.h"

namespace crt::programs {
namespace {

using namespace iicalign_cd;
using namespace iic;
using enum Legend;

// Items count from zero, so 25 is the last of the 26 in the table. It has to move if the table
// gains or loses an item in front of it.
constexpr int kDegaussing = 25;

// Takes the command code from the code row of the record, in the column of the degaussing item.
// Naming the row by SFD::kCodeRow ties it to the layout of the table, and a record with another
// code needs no change here.
void degauss(IicStation& station) {
    degauss_adj(station, Vcp{station.FDATA.ADJ_Data(SFD::kCodeRow, kDegaussing)});
}

// Binds the shared prompt so that the menu can call create_model with the station alone. The
// cursor is left as it is, whereas iicalign-b switches it on and off around the same call.
void model_save(IicStation& station) {
    create_model(station, kNewModelPrompt);
}

// The flag's address and the on_no value belong to this chassis; the question shown is the shared
// one. All three go to self_ras as one value when the menu entry runs.
constexpr SelfRaster kSelfRaster{.text = kRemoveSelfRaster, .flag = eeprom(3, 0x70), .on_no = 0x44};

// Its RAM answers another read request.
constexpr RamAccess kRam{.request = Command{0xED}, .after_reply = 50ms};

}  // namespace

// Much of this tree is shared procedures narrowed by an argument. balance_adj gets the items 6 to
// 9 and tilt_adj the items 21 to 23, while iicalign-d passes shorter lists to the same two.
// luminance_adj is told to store as settings, where iicalign-d stores as colour 1. The layout and
// the titles are the same in both programs, so a change to either shared constant reaches both.
// kRam is used by AUTO CY_ON alone.
const IicChassis& iicalign_c_chassis() {
    // The static is initialised once, on the first call, so changes to the constants it is built
    // from count only at build time. The designated members have to stay in the order in which
    // IicChassis declares them, or the compiler rejects the list.
    static const IicChassis chassis{
        .layout = kLayout1127,
        .link{.timing = kFastTiming},
        .look = k32CellLook,
        .adjtitle{kAdjustmentTitles.begin(), kAdjustmentTitles.end()},
        .menus = usual_menus({
            .dist_adj{
                {" FOS.  ADJ ", {AdjustAndSelect}, fos_adj},
                {"  BALANCE  ", {Adjust}, with(balance_adj, balance_panel({6, 7, 8, 9}))},
                {" TILT & SND", {Adjust}, with(tilt_adj, tilt_panel({21, 22, 23}))},
                {"FOS.DEFAULT", {Adjust}, with(fos_def, kModePrompt)},
                {" AUTO DEMO ", {Adjust}, auto_demo},
            },
            .color_adj{
                {" DRIVE ADJ ", {AdjustAndSelect}, drive_adj},
                {" BIAS  ADJ ", {Adjust}, bias_adj},
                {" LUMINANCE ", {Adjust}, with(luminance_adj, kStoreAsSettings)},
                {"  DEGAUSS  ", {Adjust}, degauss},
            },
            .command{
                {"PRESET START", {Run}, iicalign_b::adj_start},
                {"PRESET EXIT ", {Run}, iic::adj_exit},
                {"  TDA4854   ", {Run}, qjsync},
                {" USERMD CLR ", {Run}, user_clr},
                {" SELF RASTER", {Run}, with(self_ras, kSelfRaster)},
            },
            .edit{
                {" MODEL SAVE ", {Run, Cancel}, model_save},
                {" MODEL SEL. ", {Run, SelectOrCancel}, change_model},
                {" MODE INFO  ", {Run, Table}, with(mode_info, ModeTable{})},
                {"  DEFAULT   ", {Run, Table}, with(default_info, kEditable)},
                {" COLOR INFO ", {Run, Table}, with(color_info, kColorRows)},
                {" EDID  INFO ", {Run, Table}, with(edid_info, EdidScreen{})},
                {" ADJ.  INFO ", {Run, Table}, iicalign_cd::adj_info},
                {"  2AB INFO  ", {Run, Table}, iicalign_cd::kx4_2ab_info},
                {" QJSYNC INFO", {Run, Table}, QJ_info},
            },
            .eeprom{
                {" ALL  CLEAR ", {NextMenu, Run}, eeprom_clr},
                {" 2421 WRITE ", {NextMenu}, write_2421},
                {" 2421 READ  ", {NextMenu, Run}, read_2421},
                {"  KX4 2AB   ", {NextMenu, Run}, kx4_2ab},
                {" KX4 W_EDID ", {NextMenu, Run}, kx4_edid},
                {"KX4 EEPROM_1", {NextMenu, Run}, kx4_eeprom1},
                {"KX4 EEPROM_2", {NextMenu, Run}, kx4_eeprom2},
                {" AUTO CY_ON ", {NextMenu, Run}, with(kx4_ramdata, kRam)},
                {" 2408_INIT  ", {NextMenu, Run}, init_2408},
            },
        }),
    };
    return chassis;
}

// Starts the loop on the full menu tree; which items exist is settled by the chassis alone.
void iicalign_c(const Hardware& hardware) {
    run_program(hardware, iicalign_c_chassis());
}

}  // namespace crt::programs
