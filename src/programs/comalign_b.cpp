// comalign-b: two colour sets stored with the save command, sub-brightness and contrast-slope screens of its
// own, at 2400 Bd.
#include "programs/catalog.h"
#include "serial/dialogs.h"
#include "serial/screens.h"
#include "variants/comalign-bh/brightness.h"

namespace crt::programs {
namespace {

using enum Legend;
using namespace comalign_bh;

// The command bytes as the monitor expects them. There is no factory delete among them, so the
// COMMAND menu below has three lines.
enum class Command : Byte {
    FactoryOn = 0xF3,
    FactoryOff = 0xF4,
    UserModeDelete = 0xF8,
    EepromClear = 0xD5,
};

// The value byte follows its command after a longer pause.
const Framing kFraming{.adjustment{.before_value = 20ms}};

void sipo_adj(SerialStation& station) {
    // Shows items 0 to 3, the two sizes and two positions, in a frame that ends in row 16 to fit
    // four bars.
    adjust(station, {.panel = bar_panel(0, bars_of({0, 1, 2, 3}), {32, 5, 76, 16}, 43,
                                        "<< SIZE & POSI ADJUSTMENT >>")});
}

void geo_adj(SerialStation& station) {
    // Three bars, items 4 to 6, need two rows fewer than the four of sipo_adj, hence the bottom
    // row 14.
    adjust(station,
           {.panel = bar_panel(1, bars_of({4, 5, 6}), {32, 5, 76, 14}, 43, "<< GEOMETRY   ADJUSTMENT >>")});
}

void hold_adj(SerialStation& station) {
    // The shared screen in crt does the work; this function supplies the chassis's bars. Items 7
    // and 9 get full bars in rows 8 and 12, and the range26 items 8 and 10 thin ones in rows 10
    // and 14.
    crt::hold_adj(station, bar_panel(2, {{7, 8}, thin({8, 10}), {9, 12}, thin({10, 14})}, {32, 5, 76, 16}, 43,
                                     "<< HOLD   ADJUSTMENT >>"));
}

void subhs_adj(SerialStation& station) {
    // Item 0, H-SIZE, is held while S_HSIZE and H_DUTY are set, so it must stay first in the
    // table.
    adjust(station, {.panel = pair_panel(8, {11}, {12}, "<< SUB_HSIZE  &  H_DUTY  ADJUST >>"), .held = {0}});
}

void color1_adj(SerialStation& station) {
    // No on_enter is given, so this screen adds no store command of its own to Enter. Items 13 to
    // 18 are the biases and drives of set 1.
    adjust(station, {.panel = bar_panel(3, bars_of({13, 14, 15, 16, 17, 18}), {32, 5, 77, 20}, 43,
                                        "<< COLOR1 ADJUSTMENT >>")});
}

void color2_adj(SerialStation& station) {
    // Items 19 to 24 have command bytes of their own, such as 0xAC for R2-BIAS against 0xA9 for
    // R1-BIAS, so the value command itself tells the two sets apart.
    adjust(station, {.panel = bar_panel(4, bars_of({19, 20, 21, 22, 23, 24}), {32, 5, 77, 20}, 43,
                                        "<< COLOR2 ADJUSTMENT >>")});
}

// Its value blinks from the start, as after a step.
void abl(SerialStation& station) {
    // Kept in a local because it is needed twice: as the screen's panel and for the bar that is
    // drawn before the title.
    const BarPanel panel = single_panel(25, 44, "<< ABL ADJUSTMENT >>");
    // The lambda refers to the local panel, so before_title may run only while adjust does.
    // front() needs at least one bar, here the one for item 25.
    adjust(station,
           {.panel = panel, .before_title = [&panel](SerialStation& at) { bamove(at, panel.bars.front()); }});
}

const SerialChassis& comalign_b_chassis() {
    // Items are addressed by position from 0, so their order is part of the screens' code: 25 must
    // stay ABL, and 19 to 24 the second colour set. cont_sl and sub_brt get no item numbers here,
    // so look at how they choose their items before moving entries 26 to 31. baud 0 is the choice
    // that goes with 2400 Bd, and kFraming sets the 20 ms wait before a value, with its other
    // fields left at their defaults.
    static const SerialChassis chassis{
        .items{
            range127(" H-SIZE ", 0xE4),     range127(" H-POSI ", 0xE3),       range127(" V-SIZE ", 0xE6),
            range127(" V-POSI ", 0xE5),     range63(" S_PCC ", 0xE7),         range63(" TRAPEZOID ", 0xE8),
            range127(" TILT ", 0xE1),       range127(" H_HOLD_L ", 0xC4),     range26(" H_HOLD_H ", 0xC5),
            range127(" V_HOLD_L ", 0xC6),   range26(" V_HOLD_H ", 0xC7),      range127(" S_HSIZE ", 0xE2),
            range127(" H_DUTY ", 0xEE),     range127(" R1-BIAS ", 0xA9),      range127(" G1-BIAS ", 0xAA),
            range127(" B1-BIAS ", 0xAB),    range127(" R1-DRIVE ", 0xC9),     range127(" G1-DRIVE ", 0xCA),
            range127(" B1-DRIVE ", 0xCB),   range127(" R2-BIAS ", 0xAC),      range127(" G2-BIAS ", 0xAD),
            range127(" B2-BIAS ", 0xAE),    range127(" R2-DRIVE ", 0xCC),     range127(" G2-DRIVE ", 0xCD),
            range127(" B2-DRIVE ", 0xCE),   range127(" ABL ", 0xED),          range26(" CONT-SLOPE1", 0xA6),
            range26(" CONT-SLOPE2", 0xA7),  range127(" SUB-BRT1 ", 0xC2),     range127(" SUB_BRT2 ", 0xC3),
            range127(" EXT-BRIGHT ", 0xE9), range127(" EXT-CONTRAST ", 0xEA),
        },
        .framing = kFraming,
        .baud = 0,
        .menus = serial_menus({
            {" FOS / HOLD",
             1,
             "avhdb",
             {{" HOLD   ADJ", {AdjustAndSelect}, hold_adj},
              {" SYSTEM ADJ", {Adjust}, subhs_adj},
              {" FOS    ADJ", {AdjustAndSelect}, sipo_adj},
              {" MORE   ADJ", {AdjustAndSelect}, geo_adj}}},
            {" COLOR ADJ.",
             15,
             "adbsrclnt",
             {{" COLOR1 ADJ", {AdjustAndSelect}, color1_adj},
              {" COLOR2 ADJ", {AdjustAndSelect}, color2_adj},
              {" CONT SLOPE", {AdjustAndSelect}, cont_sl},
              {" BRT ADJUST", {AdjustAndSelect}, sub_brt},
              {" COLOR_TEMP.", {Adjust}, with(set_temp, kFourTemperatures)},
              {" ABL ADJUST ", {Adjust}, abl}}},
            {"  COMMAND  ",
             29,
             "dcfamturs",
             {command_item(" FACTORY  ON  ", kFactoryOn, Command::FactoryOn),
              command_item(" FACTORY  OFF ", kFactoryOff, Command::FactoryOff),
              command_item(" USER ALL DEL.", kUserModeDelete, Command::UserModeDelete)}},
            {"  EEPROM   ", 47, "cr", {command_item("EEPROM CLEAR", kEepromClear, Command::EepromClear)}},
            {" COM / EXIT",
             62,
             "aoq",
             {{" COM PORT", {AdjustAndSelect}, with(set_para, PortDialog{.offers_rates = true})},
              {"  EXIT.  ", {SelectAndAct}, exit_main}}},
        }),
    };
    return chassis;
}

}  // namespace

void comalign_b(const Hardware& hardware) {
    // The station's framing, rate, items and menus all reach the shared runner through this one
    // chassis object.
    run_serial_program(hardware, comalign_b_chassis());
}

}  // namespace crt::programs
