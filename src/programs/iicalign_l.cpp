// The smallest VCP chassis: distortion, preset start and exit, four data screens, the EEPROM clear and one
// writer of the EDID and the identification. Its bar has no colour item, and its record is 1059 bytes.
#include "kit/dialog.h"
#include "procedures/erasing.h"
#include "procedures/service.h"
#include "procedures/start_up.h"
#include "programs/catalog.h"
#include "screens/edid_editor.h"
#include "screens/mode_table.h"
#include "screens/model_tables.h"
#include "variants/iicalign-b/extensions.h"
#include "variants/iicalign-cd/chassis.h"
#include "variants/iicalign-jl/kx4_writer.h"
#include "variants/iicalign-jl/screens.h"

namespace crt::programs {
namespace {

using namespace iic;
using enum Legend;

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// layout is held by reference too and must outlive it.
const IicChassis& iicalign_l_chassis() {
    // The menu tree is written out here, so each pull-down carries its own column and hot keys; a
    // change to an item has to be matched in them by hand. With factory_limit 7 the mode table
    // turns a working user mode into a factory one while at most 6 working factory modes exist,
    // and refuses when there are 7. The EDID screen gets no text_file, so a store there goes to
    // the model alone. It also keeps the default Edge::Wrap, so a step right from column F lands
    // on column 0 of the same row.
    static const IicChassis chassis{
        .layout = kLayout1059,
        .link{.timing = kFastTiming},
        .look = kUnpaddedNameLook,
        .adjtitle{iicalign_cd::kAdjustmentTitles.begin(), iicalign_cd::kAdjustmentTitles.end()},
        .menus{
            .hot_keys = "dceq",
            .spacing{.pitch = 16},
            .pull_downs{
                {.text = " DIST. ADJ ",
                 .column = 1,
                 .hot_keys = "ftba",
                 .items{
                     {" FOS.  ADJ ", {AdjustAndSelect}, iicalign_jl::fos_adj},
                 }},
                {.text = "  COMMAND  ",
                 .column = 19,
                 .hot_keys = "se",
                 .items{
                     {" START ", {Run}, iicalign_b::adj_start},
                     {" EXIT  ", {Run}, adj_exit},
                 }},
                {.text = "   EDIT    ",
                 .column = 32,
                 .hot_keys = "mdsrcea",
                 .items{
                     {" MODE INFO ", {Run, Table}, with(mode_info, ModeTable{.factory_limit = 7})},
                     {" EDID INFO ", {Run, Table}, with(edid_info, EdidScreen{.rules = kStoreOnF10})},
                     {" ADJ. INFO ", {Run, Table}, with(adj_info, adjustment_table_26(), kStoreOnEnterToo)},
                     {" 2AB  INFO ", {Run, Table}, with(kx4_2ab_info, Edge::Wrap, kStoreOnEnterToo)},
                 }},
                {.text = "  EEPROM   ",
                 .column = 48,
                 .hot_keys = "a26b",
                 .items{
                     {"EEPROM CLEAR", {NextMenu, Run}, eeprom_clr},
                     {" 2AB WRITE  ", {NextMenu, Run}, iicalign_jl::kx4_edid},
                 }},
                {.text = "   EXIT    ",
                 .column = 67,
                 .hot_keys = "q",
                 .items{
                     {"  EXIT  ", {SelectAndAct}, exit_main},
                 }},
            },
        },
    };
    return chassis;
}

// Holds no settings of its own: all that distinguishes this program is in the chassis, which is
// built here at the latest, before run_program starts.
void iicalign_l(const Hardware& hardware) {
    run_program(hardware, iicalign_l_chassis());
}

}  // namespace crt::programs
