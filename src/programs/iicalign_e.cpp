// The chassis whose microcontroller is an ST7, with a 16-bit addressed EEPROM behind it. It never waits for
// the monitor, and whether its bar screens use the model record is the model's own choice.
#include "kit/dialog.h"
#include "procedures/dumps.h"
#include "procedures/erasing.h"
#include "procedures/models.h"
#include "procedures/start_up.h"
#include "procedures/transfers.h"
#include "programs/catalog.h"
#include "screens/default_table.h"
#include "screens/edid_editor.h"
#include "screens/mode_table.h"
#include "screens/model_tables.h"
#include "variants/iicalign-e/adjustments.h"
#include "variants/iicalign-e/factory.h"
#include "variants/iicalign-e/st7.h"

namespace crt::programs {
namespace {

using namespace iicalign_e;

// Fourteen row labels, the last four of them blank: those rows keep their place in the table but
// have no name. Removing the blanks would shorten the array, whose size is taken from the list.
// The element type is written out because the literals differ in length and have to become string
// views.
constexpr auto kColorRows =
    std::to_array<std::string_view>({" Red-1 ", " Green-1 ", " Blue-1 ", " Red-2 ", " Green-2 ", " Blue-2 ",
                                     " SUB 1 ", " SUB 2 ", " EXT ", " ABL", " ", " ", " ", " "});

// Its headers stand as the chassis has always shown them, V-SIZE before V-POSI.
Table adjustment_table() {
    // Takes the shared table for 26 items and replaces its header rows whole, leaving its other
    // settings alone. Each row has 14 cells and begins with a blank corner. The first row then
    // names 13 items and the second 12, which makes 25, as many as the chassis has titles; the
    // blank cell at the end of the second row fills the 26th place.
    Table table = iic::adjustment_table_26();
    table.headers = {
        {"    ", " HP", " HS", " VS", " VP", "PCC", "TRA", "MOR", "PIN", "PAR", "TIL", "H_V", "BVL", "CON"},
        {"   ", "BRT", "ABL", "R_D", "B_D", "SCO", "R_B", "G_B", "SBR", "SPK", "OPT", "CTM", "DEG", "   "},
    };
    return table;
}

// Makes a new table for each call, so nothing the screen does to it lasts until the next one. The
// qualifier selects the shared screen, which this function's own name would otherwise hide.
void adj_info(IicStation& station) {
    iic::adj_info(station, adjustment_table(), kEditable);
}

}  // namespace

// Only iicalign_e is opened in this file, so a plain name such as fos_adj or eeprom_clr means the
// chassis's own procedure, and shared ones carry iic:: in front. Dropping or adding that prefix
// can silently pick another procedure where both namespaces have the name. adj_info is the local
// wrapper with the chassis's headers. The entry 2421 READ runs compare_2421, not the read_2421
// that iicalign-b and iicalign-c use.
const IicChassis& iicalign_e_chassis() {
    using enum Legend;
    // The link names its own presence test in place of the default one. The 25 titles are written
    // out here, not copied from a shared list, so their order has to be kept in step with the
    // record by hand. The command menu gets its own hot keys, "se"; the other menus keep those of
    // usual_menus.
    static const IicChassis chassis{
        .layout = kLayout1067,
        .link{.timing = kFastTiming, .presence_test = iicalign_e::presence_chk},
        .look = k32CellLook,
        .adjtitle{
            " H-POSI ",       " H-SIZE ",       " V-POSI ",       " V-SIZE ",        " S_PCC ",
            " TRAPEZOID ",    " V MOIRE    ",   " PIN BALANCE ",  " PARALLELOGRAM ", " TILT ",
            " HIGH VOLTAGE ", " B+ VOLTAGE ",   " CONTRAST ",     " BRIGHTNESS ",    " ABL ",
            " R-DRIVE ",      " B-DRIVE ",      " SUB CONTRAST ", " R-BIAS ",        " G-BIAS ",
            " SUB BRIGHT ",   " AUDIO VOLUME ", " MIC VOLUME ",   " COLOR CURVE ",   " DEGAUSSING ",
        },
        .menus = usual_menus({
            .dist_adj{
                {" FOS.  ADJ ", {AdjustAndSelect}, fos_adj},
                {"  BALANCE  ", {Adjust}, balance_adj},
            },
            .color_adj{
                {" DRIVE ADJ ", {AdjustAndSelect}, drive_adj},
                {" BIAS  ADJ ", {Adjust}, bias_adj},
                {" LUMINANCE ", {Adjust}, luminance_adj},
            },
            .command{
                {"    START   ", {Run}, adj_start},
                {"    EXIT    ", {Run}, adj_exit},
                {"  FACT._ON  ", {Run}, adj_facon},
                {"  FACT._OFF ", {Run}, adj_facoff},
                {" USR MD DEL.", {Run}, adj_usrdel},
                {" FCT MD DEL.", {Run}, adj_facdel},
                {" CUR MD DEL.", {Run}, adj_cmdel},
            },
            .edit{
                {" MODEL SAVE ", {Run, Cancel}, with(iic::create_model, iic::kNewModelPrompt)},
                {" MODEL SEL. ", {Run, SelectOrCancel}, iic::change_model},
                {" MODE INFO  ", {Run, Table}, with(iic::mode_info, iic::ModeTable{.factory_limit = 7})},
                {"  DEFAULT   ", {Run, Table}, with(iic::default_info, kEditable)},
                {" COLOR INFO ", {Run, Table}, with(iic::color_info, kColorRows)},
                {" EDID  INFO ", {Run, Table}, with(iic::edid_info, iic::EdidScreen{})},
                {" ADJ.  INFO ", {Run, Table}, adj_info},
                {"  2AB INFO  ", {Run, Table}, st7_2ab_info},
            },
            .eeprom{
                {" ALL  CLEAR ", {NextMenu, Run}, eeprom_clr},
                {" 2421 WRITE ", {NextMenu}, iic::write_2421},
                {" 2421 READ  ", {NextMenu, Run}, iic::compare_2421},
                {"  ST7 2AB   ", {NextMenu, Run}, st7_2ab},
                {" ST7 W_EDID ", {NextMenu, Run}, st7_edid},
                {" ST7 EEP RD1", {NextMenu, Run}, st7_eeprom1},
                {" ST7 EEP RD2", {NextMenu, Run}, st7_eeprom2},
            },
            .command_hot_keys = "se",
        }),
    };
    return chassis;
}

// The first call builds the chassis, later calls would reuse it; the loop gets it by const
// reference.
void iicalign_e(const Hardware& hardware) {
    run_program(hardware, iicalign_e_chassis());
}

}  // namespace crt::programs
