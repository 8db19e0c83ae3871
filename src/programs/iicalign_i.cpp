// The first chassis whose microcontroller takes every value as a write into its memory, over the legacy
// frames alone. Its record of 1086 bytes gives each value its address.
#include "programs/iicalign_i.h"

#include "kit/dialog.h"
#include "procedures/start_up.h"
#include "programs/catalog.h"
#include "variants/iicalign-ik/adjustments.h"
#include "variants/iicalign-ik/commands.h"
#include "variants/iicalign-ik/data_screens.h"

namespace crt::programs {
namespace {

using namespace iicalign_ik;
using enum Legend;

// Blue under the legends, and a shorter run of shades.
constexpr Look kMemoryWriteLook = [] {
    // Changes two settings in a copy of an existing look, so whatever else is changed in
    // kUnpaddedNameLook is taken over here too. All of it is worked out at compile time.
    Look look = kUnpaddedNameLook;
    look.title_bar.right.dark = 6;
    look.legend_background = Color::Blue;
    return look;
}();

}  // namespace

// Holds what the shared procedures of this family need to know about the chassis. The row and item
// numbers are positions, counted from zero, in the lists beside them: item 12 is "ABL" and item 10
// "CON" in the adjustment columns, row 6 is " TILT " in the system rows, and row 13 is " ABL" in
// the colour rows. Inserting a name in front of one of these means raising its number as well.
// second_copy_if is a pointer to a member, so the procedures can test that field in a mode they
// hold.
const iicalign_ik::Chassis& iicalign_i_rows() {
    static const Chassis rows{
        .abl_item = 12,
        .sub_contrast_item = 10,
        .adjustment_columns{" HC", " HS", " VC", " VS", " DI", " TR", " TI", " R", " G", " B", "CON", "BRT",
                            "ABL"},
        .system_rows{" Signature ", " Point0 ", " FACT No. ", " Point1 ", " USER No. ", " VOLUME ", " TILT ",
                     "COLOR-CODE", " OPTION "},
        .color_rows{" Red-1 ", " Green-1 ", " Blue-1 ", " Red-2 ", " Green-2 ", " Blue-2 ", " Red-3 ",
                    " Green-3 ", " Blue-3 ", " CONT-1 ", " CONT-2 ", " EXT-CONT ", " EXT-BRT", " ABL"},
        .tilt_row = 6,
        .abl_row = 13,
        .pauses{.mode_frame = 50ms, .mode_step = 100ms, .color_frame = 300ms, .color_store = 300ms},
        .color_store_after_start = true,
        .second_copy_if = &Mode_Save::Fac_Usr,
        .modes_cleared_by_fact_del = 0,
        .view_rules = kStoreOnF10,
    };
    return rows;
}

// Builds the whole program from two things that vary, the chassis rows and the titles; the record
// layout, the look and the menu tree are fixed here for all callers. The rows are bound to most
// entries through with, while user_del, mode_info, rec_info, abus_info and the EEPROM entries do
// without them. Pass rows that live as long as the program, as the static from iicalign_i_rows
// does. The titles come by value and are moved into the result.
IicChassis memory_write_program(const iicalign_ik::Chassis& rows, std::vector<std::string_view> adjtitle) {
    // The bar is laid out by hand, not by usual_menus. Each bar title is 11 characters wide, so
    // EDIT at column 40 ends at 50 and EEPROM can begin at 52; a wider title means shifting the
    // columns after it.
    return {
        .layout = kLayout1086,
        .look = kMemoryWriteLook,
        .adjtitle = std::move(adjtitle),
        .menus{
            .hot_keys = "flces",
            .pull_downs{
                {.text = " DIST. ADJ ",
                 .column = 1,
                 .hot_keys = "avhdb",
                 .items{
                     {" FOS.  ADJ ", {AdjustAndSelect}, with(fos_adj, rows)},
                     {" TILT  ADJ ", {Adjust}, with(tilt_adj, rows)},
                 }},
                {.text = " COLOR ADJ ",
                 .column = 14,
                 .hot_keys = "adbsrclnt",
                 .items{
                     {" COLOR ADJ ", {AdjustAndSelect}, with(color_adj, rows)},
                     {" ABL   ADJ ", {Adjust}, with(abl_adj, rows)},
                 }},
                {.text = "  COMMAND  ",
                 .column = 27,
                 .hot_keys = "dcfamturs",
                 .items{
                     {"    START   ", {Run}, with(adj_start, rows)},
                     {"    EXIT    ", {Run}, with(adj_exit, rows)},
                     {" FACT  DEL. ", {Run}, with(fact_del, rows)},
                     {" USER  DEL. ", {Run}, user_del},
                 }},
                {.text = "   EDIT    ",
                 .column = 40,
                 .hot_keys = "cr",
                 .items{
                     {"  DEFAULT   ", {Run}, with(default_info, rows)},
                     {" SYS   INFO ", {Run, Table}, with(sys_info, rows)},
                     {" MODE  INFO ", {Run, Table}, mode_info},
                     {" REC   INFO ", {Run, Table}, rec_info},
                     {" COLOR INFO ", {Run, Table}, with(color_info, rows)},
                     {" EDID  INFO ", {Run, Table}, with(edid_info, rows)},
                     {" A.BUS INFO ", {Run, Table}, abus_info},
                     {" ADJ.  INFO ", {Run, Table}, with(adj_info, rows)},
                 }},
                {.text = "  EEPROM   ",
                 .column = 52,
                 .hot_keys = "cr",
                 .items{
                     {" EEPROM CLEAR ", {NextMenu, Run}, eeprom_clr},
                     {"  2AB  WRITE  ", {NextMenu, Run}, ddc2ab_save},
                 }},
                {.text = "   EXIT    ",
                 .column = 67,
                 .hot_keys = "aoq",
                 .items{
                     {"  EXIT  ", {SelectAndAct}, exit_main},
                 }},
            },
        },
    };
}

// On the first call the rows are built first, then the program that refers to them. Both are
// statics and so stay in place for as long as the menu entries can run.
const IicChassis& iicalign_i_chassis() {
    static const IicChassis chassis =
        memory_write_program(iicalign_i_rows(), {kIicalignITitles.begin(), kIicalignITitles.end()});
    return chassis;
}

// Uses the same loop as the other IIC programs; writing values into memory is a matter for the
// procedures in the menus.
void iicalign_i(const Hardware& hardware) {
    run_program(hardware, iicalign_i_chassis());
}

}  // namespace crt::programs
