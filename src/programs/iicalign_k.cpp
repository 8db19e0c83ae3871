// iicalign-i for a chassis that has no external brightness and no volume: its rows lie elsewhere, its monitor
// needs longer to store a mode and less to store a colour, and its tables store on Enter too.
#include "procedures/start_up.h"
#include "programs/catalog.h"
#include "programs/iicalign_i.h"

namespace crt::programs {
namespace {

iicalign_ik::Chassis rows_of_k() {
    iicalign_ik::Chassis rows = iicalign_i_rows();
    rows.abl_item = 11;
    rows.sub_contrast_item = std::nullopt;
    rows.adjustment_columns = {" HC", " HS", " VC", " VS", " DI", " TR",
                               " TI", " R",  " G",  " B",  "CON", "ABL"};
    rows.system_rows = {" Signature ", " Point0 ", " FACT No. ", " Point1 ",
                        " USER No. ",  " TILT ",   "COLOR-CODE", " OPTION "};
    rows.color_rows = {" Red-1 ", " Green-1 ", " Blue-1 ", " Red-2 ",  " Green-2 ", " Blue-2 ",
                       " Red-3 ", " Green-3 ", " Blue-3 ", " CONT-1 ", " CONT-2 ",  " ABL"};
    rows.tilt_row = 5;
    rows.abl_row = 11;
    rows.pauses = {.mode_frame = 200ms, .mode_step = 50ms, .color_frame = 100ms, .color_store = 100ms};
    rows.color_store_after_start = false;
    rows.second_copy_if = &Mode_Save::Work;
    rows.modes_cleared_by_fact_del = 7;
    rows.view_rules = kStoreOnEnterToo;
    return rows;
}

std::vector<std::string_view> titles_of_k() {
    std::vector<std::string_view> titles{kIicalignITitles.begin(), kIicalignITitles.end()};
    titles.at(11) = " ABL ";
    return titles;
}

}  // namespace

const IicChassis& iicalign_k_chassis() {
    static const IicChassis chassis = memory_write_program(rows_of_k(), titles_of_k());
    return chassis;
}

void iicalign_k(const Hardware& hardware) {
    run_program(hardware, iicalign_k_chassis());
}

}  // namespace crt::programs
