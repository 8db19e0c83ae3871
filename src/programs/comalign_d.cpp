// comalign-d: comalign-c's monitor family with an ABL screen and other items from 14 on.
#include "programs/catalog.h"
#include "variants/comalign-bh/framed.h"

namespace crt::programs {
namespace {

using enum Legend;
using namespace comalign_bh;

void more_adj(SerialStation& station) {
    // Starts at 15, not 14 as in comalign-c, because ABL takes position 14 here. The remaining
    // four bars end the frame at row 16.
    adjust(station, {.panel = bar_panel(4, bars_of({15, 16, 17, 18}), {32, 5, 76, 16}, 43,
                                        "<< DISTORTION ADJUSTMENT >>")});
}

void abl_(SerialStation& station) {
    // Item 14 is the first of this chassis's own items. The screen asks for the link to be closed
    // in every case, where more_adj keeps the default.
    adjust(station, {.panel = single_panel(14, 44, "<< ABL ADJUSTMENT >>"), .link_close = LinkClose::Always});
}

const SerialChassis& comalign_d_chassis() {
    // The five items given here follow the common ones and so are numbers 14 to 18: ABL,
    // PARALLELOGRAM, TILT, B+ Voltage and SOUND_VOL. A change of order must be carried over to
    // more_adj and abl_. The bias, drive and brightness screens are the same as in comalign-c,
    // down to the 3 and 12 for e_brtcont.
    static const SerialChassis chassis{
        .items = items_of_c_and_d({
            range127(" ABL ", 0xEE),
            range127(" PARALLELOGRAM", 0xEB),
            range63(" TILT", 0xEC),
            range127(" B+ Voltage", 0xED),
            range127(" SOUND_VOL ", 0xEF),
        }),
        .framing = kSlowFraming,
        .baud = 1,
        .work_name{.longest = 14},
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
              {" ABL    ADJ. ", {Adjust}, abl_},
              {" COLOR_TEMP. ", {Adjust}, with(set_temp, kThreeTemperatures)}}},
            framed_commands({" FACTORY ON    ", " FACTORY OFF   ", " FAC. ALL DEL. ", " USER ALL DEL. "}),
            framed_eeprom(45, " EEPROM CLEAR "),
            set_and_exit(),
        }),
    };
    return chassis;
}

}  // namespace

void comalign_d(const Hardware& hardware) {
    // Builds the chassis on first use, then hands it to the runner that the serial programs share.
    run_serial_program(hardware, comalign_d_chassis());
}

}  // namespace crt::programs
