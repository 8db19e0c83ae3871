// comalign-g: one six-bar screen for a monitor with its own command bytes and message timing, at 2400 Bd.
#include "programs/catalog.h"
#include "serial/dialogs.h"
#include "variants/comalign-bh/six_bars.h"

namespace crt::programs {
namespace {

using enum Legend;
using namespace comalign_bh;

// Each enumerator's value is the command byte itself. Six of them are paired with a dialog in the
// menus below. Save is the exception: no menu item sends it, and it reaches the monitor's framing
// through kFraming.save instead.
enum class Command : Byte {
    FactoryOn = 0xB3,
    FactoryOff = 0xB4,
    UserModeDelete = 0xB6,
    PresetModeDelete = 0xB7,
    Save = 0xB8,
    SelfRasterOff = 0xBA,
    EepromClear = 0xD5,
};

// The pauses follow the bytes here.
constexpr Framing kFraming{
    .adjustment{.copies = 2, .first = 0ms, .between = 20ms, .before_value = 40ms, .after = 40ms},
    .save = byte_of(Command::Save),
};

// command_text gets just the words and two numbers, and the frame and the rows come from the
// helper. The texts that name every coordinate themselves, such as kPresetModeDelete, do not
// follow a change made in that helper.
constexpr DialogText kFactoryOnText =
    command_text(33, "<< FACTORY ON >>", " Do you want to enter Factory On ? ",
                 "'Y' Key : you can adjust Factory Mode !!", 28, "Factory Mode ON O.K !!");

// Boxes are given as left, top, right, bottom. The question has 39 characters from column 22 and
// so ends at column 60, inside the inner box that runs to 62; the hint has 44 from column 20 and
// ends at 63, inside the outer edge at 65. A longer wording needs wider boxes. The cleared area
// has to go on covering the outer box, so its right edge moves with the outer one.
constexpr DialogText kPresetModeDelete{
    .frame{.outer{17, 11, 65, 20}, .inner{20, 13, 62, 15}, .cleared{16, 5, 65, 20}},
    .title{{27, 11}, "<< PRESET MODE ALL DELETE >>"},
    .question{{22, 14}, "Do you want to delete All Preset Mode ?"},
    .hints{{{20, 17}, "'Y' Key : All Preset Mode will be deleted !!"}},
    .result{{27, 19}, "All Preset Modes were deleted !!"},
};

// The words and the byte are joined only in the EEPROM menu, where this text stands beside
// Command::EepromClear. Nothing checks that they agree, so change the two together.
constexpr DialogText kEepromClearText =
    command_text(27, "<< EEPROM ALL CLEAR >>", "Do you want to clear EEPROM ?",
                 "'Y' Key : ALL EEPROM will be erased !!", 27, "All data in EEPROM  is erased!!");

// This box is two columns narrower than the one for preset modes. The question has 40 characters
// with its blanks and runs from column 21 to 60, one column short of the inner edge at 61, so
// there is no room for a longer one.
constexpr DialogText kSelfRasterOff{
    .frame{.outer{17, 11, 63, 20}, .inner{19, 13, 61, 15}, .cleared{16, 5, 63, 20}},
    .title{{28, 11}, "<< disable SELFRAST MODE>>"},
    .question{{21, 14}, " Do you want to disable SELFRAST mode ? "},
    .hints{{{24, 17}, "'Y' Key : SELFRAST MODE DISABLE !!"}},
    .result{{27, 19}, "Now, SELFRAST MODE DISABLE !!"},
};

// Only the panel is set, so the other options of adjust keep their defaults; comalign-h, by
// contrast, sets on_enter to null.
void fos_adj(SerialStation& station) {
    adjust(station, {.panel = six_bar_panel("<< FRONT OF SCRREN ADJUSTMENT >>", 40)});
}

// The chassis is a function-local static: it is built on the first call, and the reference stays
// valid for the rest of the run. The six items stand in the order of their codes, 0xA3 to 0xA8,
// and their number has to fit the six-bar panel of fos_adj. Most menu entries need no procedure
// here, because command_item makes one from a title, a dialog text and a command byte. The port
// dialog is laid out in place, with no text for a selected port.
const SerialChassis& comalign_g_chassis() {
    static const SerialChassis chassis{
        .items{
            range127(" H-POSI ", 0xA3),
            range127(" H-SIZE ", 0xA4),
            range127(" V-POSI ", 0xA5),
            range127(" V-SIZE ", 0xA6),
            range127("  SPCC ", 0xA7),
            range127("  TRAP ", 0xA8),
        },
        .framing = kFraming,
        .baud = 0,
        .menus = serial_menus({
            {"  FOS ADJ. ", 1, "avhdb", {{" FOS ADJ. ", {AdjustAndSelect}, fos_adj}}},
            {"  COMMAND  ",
             15,
             "dcfamturs",
             {command_item(" FACT. ON  ", kFactoryOnText, Command::FactoryOn),
              command_item(" FACT. OFF ", kFactoryOff, Command::FactoryOff),
              command_item(" USER  DEL.", kUserModeDelete, Command::UserModeDelete),
              command_item(" FACT. DEL.", kPresetModeDelete, Command::PresetModeDelete)}},
            {"  EEPROM   ",
             29,
             "cr",
             {command_item(" EEPROM  CLEAR ", kEepromClearText, Command::EepromClear),
              command_item(" DISABLE S_RAST ", kSelfRasterOff, Command::SelfRasterOff, {None})}},
            {"  COM SET  ",
             47,
             "adbsrclnt",
             {{" PORT SET ",
               {Setting},
               with(set_para,
                    PortDialog{.layout{.outer{23, 11, 57, 18}, .prompt_box{26, 12, 54, 14}, .choice_top = 15},
                               .port_selected = std::nullopt})}}},
            {"   EXIT    ", 62, "aoq", {{"  EXIT  ", {SelectAndAct}, exit_main}}},
        }),
    };
    return chassis;
}

}  // namespace

// The chassis is built by the call in the argument, so it is complete before the program loop gets
// it.
void comalign_g(const Hardware& hardware) {
    run_serial_program(hardware, comalign_g_chassis());
}

}  // namespace crt::programs
