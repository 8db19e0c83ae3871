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

// The menu wants a procedure that takes the station alone, so the panel with its five numbers is
// bound here. The qualifier in the call is needed: this wrapper has the same name as the shared
// procedure and hides it.
void bias_adj(IicStation& station) {
    iic::bias_adj(station, bias_panel(4, {19, 20, 21, 22, 23}));
}

}  // namespace

// No link is given, so the bus keeps the default settings of IicChassis. The titles are copied
// from kSavedItems in its order. Procedures that need more than the station are wrapped by with,
// which supplies the extra argument: kSelfOsd for the raster, Vcp::Degauss for degaussing. The
// plain name bias_adj in the colour menu means the wrapper above and not the shared procedure.
const IicChassis& iicalign_a_chassis() {
    static const IicChassis chassis{
        .layout = kLayout1253,
        .look = k30CellLook,
        .adjtitle{kSavedItems.begin(), kSavedItems.end()},
        .menus = usual_menus({
            .dist_adj{
                {" FOS.  ADJ ", {AdjustAndSelect}, fos_adj},
                {" BALANCE   ", {Adjust}, balance1_adj},
                {" Ctrl PWM  ", {Adjust}, balance2_adj},
            },
            .color_adj{
                {" DRIVE ADJ ", {AdjustAndSelect}, drive_adj},
                {" BIAS  ADJ ", {Adjust}, bias_adj},
                {" LUMINANCE ", {Adjust}, luminance_adj},
            },
            .command{
                {"PRESET START", {Run}, adj_start},
                {"PRESET EXIT ", {Run}, adj_exit},
                {"SELF RASTER ", {Run}, with(self_ras, kSelfOsd)},
                {"  DEGAUSS   ", {Adjust}, with(degauss_adj, Vcp::Degauss)},
            },
            .edit{
                {" MODEL SEL. ", {Run, SelectOrCancel}, change_model},
                {" EDID  INFO ", {Run, Table}, with(edid_info, EdidScreen{})},
            },
            .eeprom{
                {" ALL  CLEAR ", {NextMenu, Run}, eeprom_clr},
                {" Write EDID ", {NextMenu, Run}, kx4_edid},
            },
            .color_hot_keys = "dbca",
        }),
    };
    return chassis;
}

// Runs the shared program loop on the static chassis; all that sets this program apart is in that
// data.
void iicalign_a(const Hardware& hardware) {
    run_program(hardware, iicalign_a_chassis());
}

}  // namespace crt::programs
