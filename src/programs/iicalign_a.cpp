// The first chassis of the IIC family: thirty-cell bars, the slow bus, and a record of 1253 bytes.
#include "procedures/erasing.h"
#include "procedures/models.h"
#include "procedures/saved_adjustments.h"
#include "procedures/service.h"
#include "procedures/start_up.h"
#include "procedures/transfers.h"
#include "programs/catalog.h"
#include "screens/edid_editor.h"

namespace crt::programs {
namespace {

using namespace iic;
using enum Legend;

const IicChassis kChassis{
    .layout = kLayout1253,
    .look = k30CellLook,
    .adjtitle = kSavedItems,
    .menus{
        .hot_keys = "dceq",
        .pull_downs{
            {.text = " DIST. ADJ ",
             .column = 1,
             .hot_keys = "ftba",
             .items{
                 {" FOS.  ADJ ", {AdjustAndSelect}, fos_adj},
                 {" BALANCE   ", {Adjust}, balance1_adj},
                 {" Ctrl PWM  ", {Adjust}, balance2_adj},
             }},
            {.text = " COLOR ADJ ",
             .column = 14,
             .hot_keys = "dbca",
             .items{
                 {" DRIVE ADJ ", {AdjustAndSelect}, drive_adj},
                 {" BIAS  ADJ ", {Adjust}, with(bias_adj, bias_panel(4, {19, 20, 21, 22, 23}))},
                 {" LUMINANCE ", {Adjust}, luminance_adj},
             }},
            {.text = "  COMMAND  ",
             .column = 27,
             .hot_keys = "selu",
             .items{
                 {"PRESET START", {Run}, adj_start},
                 {"PRESET EXIT ", {Run}, adj_exit},
                 {"SELF RASTER ", {Run}, with(self_ras, kSelfOsd)},
                 {"  DEGAUSS   ", {Adjust}, with(degauss_adj, Vcp::Degauss)},
             }},
            {.text = "   EDIT    ",
             .column = 40,
             .hot_keys = "mdsrcea",
             .items{
                 {" MODEL SEL. ", {Run, SelectOrCancel}, change_model},
                 {" EDID  INFO ", {Run, Table}, with(edid_info, EdidScreen{})},
             }},
            {.text = "  EEPROM   ",
             .column = 52,
             .hot_keys = "a26b",
             .items{
                 {" ALL  CLEAR ", {NextMenu, Run}, eeprom_clr},
                 {" Write EDID ", {NextMenu, Run}, kx4_edid},
             }},
            {.text = "   QUIT    ",
             .column = 67,
             .hot_keys = "q",
             .items{
                 {"  QUIT  ", {SelectAndAct}, exit_main},
             }},
        },
    },
};

}  // namespace

void iicalign_a(const Hardware& hardware) {
    run_program(hardware, kChassis);
}

}  // namespace crt::programs
