// comalign-a: two colour sets, the hold and sub-H-size screens, and the EDID download, at 9600 Bd.
#include "programs/catalog.h"
#include "serial/dialogs.h"
#include "serial/download.h"
#include "serial/screens.h"

namespace crt::programs {
namespace {

using enum Legend;

// The commands of this chassis's monitor.
enum class Command : Byte {
    // These values are the command bytes themselves, so they must agree with the monitor; the
    // order of the lines does not matter. command_item ties each one to its menu line.
    FactoryOn = 0xF3,
    FactoryOff = 0xF4,
    FactoryDelete = 0xF5,
    UserModeDelete = 0xF8,
    EepromClear = 0xD5,
};

// Enter stores the colours as set 1 or set 2.
void color_screen(SerialStation& station, const BarPanel& panel, int set, std::vector<int> held = {}) {
    // set counts from 0: 0 picks the store command of set 1, 1 that of set 2. The lambda copies
    // it, so it does not depend on this function's parameter. The pause comes before the store
    // command to set it apart from what was sent last.
    adjust(station, {.panel = panel, .held = std::move(held), .on_enter = [set](SerialStation& at) {
                         at.clock.delay(10ms);
                         single_cmd(at, kColorStore.commands.at(set));
                     }});
}

void sipo_adj(SerialStation& station) {
    // The numbers in bars_of are positions in the chassis's items, counted from 0. The frame's
    // bottom row follows the number of bars, two rows for each: 14 for three bars, 16 for four, 20
    // for six.
    adjust(station, {.panel = bar_panel(0, bars_of({0, 1, 2, 3}), {32, 5, 76, 16}, 43,
                                        "<< SIZE & POSI ADJUSTMENT >>")});
}

void geo_adj(SerialStation& station) {
    adjust(station,
           {.panel = bar_panel(5, bars_of({4, 5, 6}), {32, 5, 76, 14}, 43, "<< GEOMETRY   ADJUSTMENT >>")});
}

void hold_adj(SerialStation& station) {
    // crt:: picks the shared hold screen rather than this function of the same name. Each bar is
    // given as an item and a row, so {9, 12} puts V_HOLD_L in row 12. The thin bars are the two
    // items made with range26.
    crt::hold_adj(station, bar_panel(6, {{7, 8}, thin({8, 10}), {9, 12}, thin({10, 14})}, {32, 5, 76, 16}, 43,
                                     "<< HOLD   ADJUSTMENT >>"));
}

void subhs_adj(SerialStation& station) {
    // Sets items 11 and 12, S_HSIZE and H_DUTY, while item 0, H-SIZE, is held.
    adjust(station, {.panel = pair_panel(7, {11}, {12}, "<< SUB_HSIZE  &  H_DUTY  ADJUST >>"), .held = {0}});
}

void color1_adj(SerialStation& station) {
    // Items 13 to 18 are the three biases and then the three drives of set 1, which is set 0 to
    // color_screen.
    color_screen(
        station,
        bar_panel(2, bars_of({13, 14, 15, 16, 17, 18}), {32, 5, 77, 20}, 43, "<< COLOR1 ADJUSTMENT >>"), 0);
}

void color2_adj(SerialStation& station) {
    // Items 25 to 30 carry the same command bytes as 13 to 18: R1-BIAS and R2-BIAS are both 0xA4.
    // What differs is the store command, so the last argument must match the items shown.
    color_screen(
        station,
        bar_panel(3, bars_of({25, 26, 27, 28, 29, 30}), {32, 5, 77, 20}, 43, "<< COLOR2 ADJUSTMENT >>"), 1);
}

// EXT-BRIGHT and EXT-CONTRAST stand at their highest while the sub-brightness is set.
void s_brtcont1(SerialStation& station) {
    color_screen(station, pair_panel(4, {22}, thin({23}), "<< SUB BRIGHT1 & CONTRAST1 ADJUST >>"), 0,
                 {19, 20});
}

void s_brtcont2(SerialStation& station) {
    // Holds the same items 19 and 20 as the screen for set 1, because the table has one EXT-BRIGHT
    // and one EXT-CONTRAST for both sets.
    color_screen(station, pair_panel(8, {31}, thin({32}), "<< SUB BRIGHT2 & CONTRAST2 ADJUST >>"), 1,
                 {19, 20});
}

void abl(SerialStation& station) {
    // Item 21 is set with EXT-CONTRAST, item 20, held; EXT-BRIGHT is not held here.
    adjust(station, {.panel = single_panel(21, 44, "<< ABL ADJUSTMENT >>"), .held = {20}});
}

const SerialChassis& comalign_a_chassis() {
    // The screens above find their items by position, so an entry put in or taken out shifts all
    // that follow: a new one before R2-BIAS would make color2_adj show the wrong six. baud is the
    // number of a choice, not a rate; 1 goes with this program's 9600 Bd. with binds the extra
    // argument of a dialog, so that the menu can call it with the station alone.
    static const SerialChassis chassis{
        .items{
            range127(" H-SIZE ", 0xE4),       range127(" H-POSITION ", 0xE3),
            range127(" V-SIZE ", 0xE6),       range127(" V-POSITION ", 0xE5),
            range63(" S_PCC ", 0xE7),         range63(" TRAPEZOID ", 0xE8),
            range127(" TILT ", 0xE1),         range127(" H_HOLD_L ", 0xC4),
            range26(" H_HOLD_H ", 0xC5),      range127(" V_HOLD_L ", 0xC6),
            range26(" V_HOLD_H ", 0xC7),      range127(" S_HSIZE ", 0xE2),
            range127(" H_DUTY ", 0xEE),       range127(" R1-BIAS ", 0xA4),
            range127(" G1-BIAS ", 0xA5),      range127(" B1-BIAS ", 0xA6),
            range127(" R1-DRIVE ", 0xA1),     range127(" G1-DRIVE ", 0xA2),
            range127(" B1-DRIVE ", 0xA3),     range127(" EXT-BRIGHT ", 0xE9),
            range127(" EXT-CONTRAST ", 0xEA), range127(" ABL ", 0xED),
            range127(" SUB-BRIGHT1 ", 0xA7),  range26(" CONT-SLOPE1 ", 0xA9),
            range127(" SUB_CONTRAST ", 0xA8), range127(" R2-BIAS ", 0xA4),
            range127(" G2-BIAS ", 0xA5),      range127(" B2-BIAS ", 0xA6),
            range127(" R2-DRIVE ", 0xA1),     range127(" G2-DRIVE ", 0xA2),
            range127(" B2-DRIVE ", 0xA3),     range127(" SUB-BRIGHT2 ", 0xA7),
            range26(" CONT-SLOPE2 ", 0xA9),
        },
        .framing{},
        .baud = 1,
        .work_name{.keeps_last = true},
        .menus = serial_menus({
            {" HOLD / FOS",
             1,
             "avhdb",
             {{" HOLD   ADJ", {AdjustAndSelect}, hold_adj},
              {" SYSTEM ADJ", {Adjust}, subhs_adj},
              {" FOS    ADJ", {AdjustAndSelect}, sipo_adj},
              {" MORE   ADJ", {AdjustAndSelect}, geo_adj}}},
            {"  COMMAND  ",
             15,
             "dcfamturs",
             {command_item(" FACTORY   ON  ", kFactoryOn, Command::FactoryOn),
              command_item(" FACTORY   OFF ", kFactoryOff, Command::FactoryOff),
              command_item(" FAC. ALL  DEL.", kFactoryDelete, Command::FactoryDelete),
              command_item(" USER ALL  DEL.", kUserModeDelete, Command::UserModeDelete)}},
            {" COLOR  ADJ",
             29,
             "adbsrclnt",
             {{" COLOR1  ADJ.", {AdjustAndSelect}, color1_adj},
              {" BRT1 / CONT1", {AdjustAndSelect}, s_brtcont1},
              {" COLOR2  ADJ.", {AdjustAndSelect}, color2_adj},
              {" BRT2 / CONT2", {AdjustAndSelect}, s_brtcont2},
              {" COLOR_TEMP. ", {Adjust}, with(set_temp, kFourTemperatures)},
              {" ABL ADJUST  ", {Adjust}, abl}}},
            {"  EEPROM  ",
             47,
             "cr",
             {command_item("EEPROM CLEAR", kEepromClear, Command::EepromClear),
              {" 2AB   Write", {Run}, edid_write_rs}}},
            {" COM / EXIT",
             62,
             "aoq",
             {{" COM PORT ", {SettingPortOrRate}, with(set_para, PortDialog{.offers_rates = true})},
              {"   EXIT   ", {SelectAndAct}, exit_main}}},
        }),
    };
    return chassis;
}

}  // namespace

void comalign_a(const Hardware& hardware) {
    // The chassis is built by this call if it has not been used before, and as a static it
    // outlasts the run.
    run_serial_program(hardware, comalign_a_chassis());
}

}  // namespace crt::programs
