// comalign-c: the framed link at 9600 Bd, one colour set of R and B drive and R and G bias, the option
// screen.
#include "programs/catalog.h"
#include "variants/comalign-bh/framed.h"

namespace crt::programs {
namespace {

using enum Legend;
using namespace comalign_bh;

void more_adj(SerialStation& station) {
    // Items 14 to 18 are the five that this chassis adds to the common ones. Five bars at two rows
    // each take the frame down to row 18.
    adjust(station, {.panel = bar_panel(4, bars_of({14, 15, 16, 17, 18}), {32, 5, 76, 18}, 43,
                                        "<< ADVANCED ADJUSTMENT >>")});
}

const SerialChassis& comalign_c_chassis() {
    // items_of_c_and_d puts the common items first, so the list given here starts at 14, and MOIRE
    // is 18. Adding to the common part would shift the numbers in more_adj. The labels for
    // framed_commands are matched by order: on, off, factory delete, user delete. with fixes the 3
    // and 12 for e_brtcont, which the menu then calls with the station alone.
    static const SerialChassis chassis{
        .items = items_of_c_and_d({
            range127(" PARALLELOGRAM", 0xEB),
            range63(" TILT ", 0xEC),
            range127(" H-CONVERGENCE ", 0xED),
            range127(" V-CONVERGENCE ", 0xEE),
            range127(" MOIRE ", 0xEF),
        }),
        .framing = kSlowFraming,
        .baud = 1,
        .work_name{.longest = 14, .width = 15},
        .menus = serial_menus({
            {"  FOS ADJ. ",
             1,
             "avhdb",
             {{" FOS  ADJ.  ", {AdjustAndSelect}, fos_adj},
              {" MORE ADJ.  ", {AdjustAndSelect}, more_adj},
              {" OPTION SEL ", {AdjustAndSelect}, opt_sel}}},
            {" COLOR ADJ.",
             15,
             "adbsrclnt",
             {{" BIAS   ADJ. ", {AdjustAndSelect}, bias_adj},
              {" DRIVE  ADJ. ", {AdjustAndSelect}, drive_adj},
              {" EXT BRT/CONT", {AdjustAndSelect}, with(e_brtcont, 3, 12)},
              {" COLOR_TEMP. ", {Adjust}, with(set_temp, kThreeTemperatures)}}},
            framed_commands({" FACTORY  ON   ", " FACTORY  OFF  ", " FAC. ALL DEL. ", " USER ALL DEL. "}),
            framed_eeprom(47, "EEPROM CLEAR"),
            set_and_exit(),
        }),
    };
    return chassis;
}

}  // namespace

void comalign_c(const Hardware& hardware) {
    // Passes on the chassis by reference; it is a static, so it stays in being while the program
    // runs.
    run_serial_program(hardware, comalign_c_chassis());
}

}  // namespace crt::programs
