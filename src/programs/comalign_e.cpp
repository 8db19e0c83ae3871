// comalign-e: the framed link in its faster form, one colour set with full R, G and B drive and bias.
#include "programs/catalog.h"
#include "serial/messages.h"
#include "variants/comalign-bh/framed.h"

namespace crt::programs {
namespace {

using enum Legend;
using namespace comalign_bh;

// The monitor takes the colour set, then the save command in a link of its own.
void save_after_color(SerialStation& station) {
    // The link has to be opened before the save command, and the pause gives the monitor time
    // between the two.
    rs232_on_n(station);
    station.clock.delay(100ms);
    data_save_n(station);
}

// Takes the commands of the common framed store and adds a 100 ms settling time and the follow-up
// save. Every screen that stores colours here uses this one constant, so they keep the same
// sequence.
constexpr ColorStore kStore{
    .commands = kFramedColorStore.commands, .settle = 100ms, .then = save_after_color};

void color_adj(SerialStation& station) {
    // Items 6 to 11 are three drives and then three biases, the reverse of comalign-a's order.
    color_screen(station,
                 bar_panel(1, bars_of({6, 7, 8, 9, 10, 11}), {32, 5, 77, 20}, 43, "<< COLOR ADJUSTMENT >>"),
                 kStore, 0ms);
}

void store_colors(SerialStation& station) {
    // Binds kStore to colorsave, giving a function of the station alone that on_enter can take.
    colorsave(station, kStore);
}

void s_brt(SerialStation& station) {
    // Enter stores the colours with SUB-BRIGHT, item 12. Unlike the two screens below, this one
    // tells adjust never to close the link.
    adjust(station, {.panel = single_panel(12, 44, "<< SUB BRIGHT ADJUST >>"),
                     .on_enter = store_colors,
                     .link_close = LinkClose::Never});
}

void abl(SerialStation& station) {
    // Gives no on_enter, so Enter does not start the colour store from this screen.
    adjust(station, {.panel = single_panel(15, 44, "<< ABL ADJUSTMENT >>"), .link_close = LinkClose::Always});
}

void cont_sl(SerialStation& station) {
    // Opens the link before the screen is drawn and always closes it, with the same colour store
    // on Enter as s_brt.
    adjust(station, {.panel = single_panel(16, 40, "<< CONTRAST SLOPE ADJUST >>"),
                     .on_enter = store_colors,
                     .link_open = LinkOpen::BeforeDrawing,
                     .link_close = LinkClose::Always});
}

const SerialChassis& comalign_e_chassis() {
    // framed_items puts six common items first, so R-DRIVE is 6, SUB-BRIGHT 12, ABL 15 and
    // CONT-SLOPE 16. The 13 given to e_brtcont is thus EXT-BRIGHT, with EXT-CONTRAST next to it.
    // CONT-SLOPE is written out field by field because its highest value is 31, which range127
    // does not give.
    static const SerialChassis chassis{
        .items = framed_items({
            range127(" R-DRIVE ", 0xC1),
            range127(" G-DRIVE ", 0xC2),
            range127(" B-DRIVE ", 0xC3),
            range127(" R-BIAS ", 0xC4),
            range127(" G-BIAS ", 0xC5),
            range127(" B-BIAS ", 0xC6),
            range127(" SUB-BRIGHT ", 0xC8),
            range127(" EXT-BRIGHT ", 0xE9),
            range127(" EXT-CONTRAST ", 0xEA),
            range127(" ABL ", 0xEB),
            {.adjtitle = " CONT-SLOPE ", .mntadjport = 0xC9, .adjdatmax = 31, .adjdatd = 13},
        }),
        .framing = kFastFraming,
        .baud = 1,
        .work_name{.longest = 14},
        .menus = serial_menus({
            {"  FOS ADJ. ", 1, "avhdb", {{" FOS ADJ. ", {AdjustAndSelect}, fos_adj}}},
            {" COLOR ADJ.",
             15,
             "adbsrclnt",
             {{" RGB ADJUST  ", {Adjust}, color_adj},
              {" SUB BRIGHT  ", {Adjust}, s_brt},
              {" EXT BRT/CONT", {AdjustAndSelect}, with(e_brtcont, 4, 13)},
              {" ABL ADJUST  ", {Adjust}, abl},
              {" CONT_SLOPE  ", {Adjust}, cont_sl},
              {" COLOR_TEMP. ", {Adjust}, with(set_temp, kThreeTemperatures)}}},
            framed_commands({" FACTORY ON   ", " FACTORY OFF  ", " FAC. ALL DEL.", " USER ALL DEL."}),
            framed_eeprom(47, " EEPROM CLEAR "),
            set_and_exit(),
        }),
    };
    return chassis;
}

}  // namespace

void comalign_e(const Hardware& hardware) {
    run_serial_program(hardware, comalign_e_chassis());
}

}  // namespace crt::programs
