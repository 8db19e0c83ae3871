// comalign-f: hold and size screens at 2400 Bd, and three command dialogs.
#include "programs/catalog.h"
#include "serial/dialogs.h"
#include "variants/comalign-bh/six_bars.h"

namespace crt::programs {
namespace {

using enum Legend;
using namespace comalign_bh;

enum class Command : Byte {
    // Command bytes for the COMMAND and EEPROM menus, again without a factory delete.
    FactoryOn = 0xF3,
    FactoryOff = 0xF4,
    UserModeDelete = 0xF8,
    EepromClear = 0xD5,
};

void hold_adj(SerialStation& station) {
    // The hold items are 6 to 9 in this table, one lower than in comalign-a, while the rows 8 to
    // 14 are the same. The closing 50ms is an argument that comalign-a and comalign-b leave at its
    // default.
    crt::hold_adj(station,
                  bar_panel(1, {{6, 8}, thin({7, 10}), {8, 12}, thin({9, 14})}, {32, 5, 76, 16}, 43,
                            "<< HOLD   ADJUSTMENT >>"),
                  50ms);
}

void sipo_adj(SerialStation& station) {
    // The panel is given a title but no item numbers; look at six_bar_panel before moving the
    // first entries of the table.
    adjust(station, {.panel = six_bar_panel("<< SIZE & POSI ADJUSTMENT >>")});
}

const SerialChassis& comalign_f_chassis() {
    // S_PCC goes out as 0xE8 and TRAPEZOID as 0xE7, the other way round from comalign-a and
    // comalign-b, so entries cannot be copied between the tables unchecked. The 20 ms before a
    // value and baud 0 are the same as in comalign-b. PortDialog is left at its defaults here,
    // where those two programs set offers_rates.
    static const SerialChassis chassis{
        .items{
            range127(" H-SIZE ", 0xE4),
            range127(" H-POSI ", 0xE3),
            range127(" V-SIZE ", 0xE6),
            range127(" V-POSI ", 0xE5),
            range63(" S_PCC ", 0xE8),
            range63(" TRAPEZOID ", 0xE7),
            range127(" H_HOLD_L ", 0xC4),
            range26(" H_HOLD_H ", 0xC5),
            range127(" V_HOLD_L ", 0xC6),
            range26(" V_HOLD_H ", 0xC7),
        },
        .framing{.adjustment{.before_value = 20ms}},
        .baud = 0,
        .menus = serial_menus({
            {"  HOLD ADJ.", 2, "avhdb", {{" HOLD ADJ. ", {AdjustAndSelect}, hold_adj}}},
            {"  FOS ADJ. ", 16, "adbsrclnt", {{" FOS ADJ. ", {AdjustAndSelect}, sipo_adj}}},
            {"  COMMAND  ",
             31,
             "cr",
             {command_item(" FACTORY   ON  ", kFactoryOn, Command::FactoryOn),
              command_item(" FACTORY   OFF ", kFactoryOff, Command::FactoryOff),
              command_item(" USER ALL  DEL.", kUserModeDelete, Command::UserModeDelete)}},
            {"  EEPROM   ", 45, "cr", {command_item("EEPROM CLEAR", kEepromClear, Command::EepromClear)}},
            {" PORT/EXIT ",
             62,
             "aoq",
             {{" PORT SET ", {Run, AdjustAndSelect}, with(set_para, PortDialog{})},
              {"   EXIT.  ", {Run, SelectAndAct}, exit_main}}},
        }),
    };
    return chassis;
}

}  // namespace

void comalign_f(const Hardware& hardware) {
    // Runs until the shared runner returns; nothing is done after it.
    run_serial_program(hardware, comalign_f_chassis());
}

}  // namespace crt::programs
