// The dialogs of the serial family: service commands behind a Y, the colour temperature, the colour store and
// the port dialog.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "kit/dialog.h"
#include "kit/dispatcher.h"
#include "serial/serial_station.h"

namespace crt {

// On Y: sends the command and shows the result for a second.
void command_dialog(SerialStation& station, const DialogText& text, Byte command);

// A menu item that runs the command dialog.
template <class Command>
MenuItem<SerialStation> command_item(std::string_view text, const DialogText& dialog, Command command,
                                     std::vector<Legend> legends = {Legend::Run}) {
    return {text, std::move(legends), with(command_dialog, dialog, byte_of(command))};
}

// Factory mode on and off, the deletion of modes and the clearing of the EEPROM.
inline constexpr DialogText kFactoryOn =
    command_text(33, "<< FACTORY ON >>", " Do you want to enter Factory On ? ",
                 "'Y' Key : You can adjust Factory Mode !!", 28, "Factory Mode ON O.K !!");
inline constexpr DialogText kFactoryOff =
    command_text(33, "<< FACTORY OFF >>", " Do you want to enter Factory Off ? ",
                 "'Y' Key : Factory Mode will be copied !!", 28, "Factory Mode OFF O.K !!");
inline constexpr DialogText kFactoryDelete =
    command_text(27, "<< FACTORY MODE ALL DELETE >>", "Do you want to delete Factory Modes ?",
                 "'Y' Key : Factory Mode will be deleted !!", 23, "All Factory Modes were deleted !!");
inline constexpr DialogText kUserModeDelete =
    command_text(27, "<< USER MODE ALL DELETE >>", "Do you want to delete All User Mode ?",
                 "'Y' Key : All User Mode will be deleted !!", 27, "All User Modes were deleted !!");
inline constexpr DialogText kEepromClear{
    .frame = kTallFrame,
    .title{{30, 10}, "<< EEPROM ALL CLEAR >>"},
    .question{{25, 13}, " Do you want to clear EEPROM ?"},
    .hints{{{21, 16}, " All data in EEPROM will be erased !!!"}},
    .result{{21, 16}, "    All data in EEPROM erased !!!!     "},
    .result_colors = kWhiteOnBlue,
};

// The colour temperatures to choose from, each with a box of its own on row 17.
struct TemperatureChoice {
    Rect frame;
    Label title;
    Label range;
    Labels names;        // above the boxes
    int first_box = 24;  // the first box's left column; the others follow every 14 columns
    Byte command;        // followed by the mode
    Rect cleared;
};

inline constexpr TemperatureChoice kFourTemperatures{
    .frame{19, 12, 76, 20},
    .title{{37, 12}, "<< COLOR TEMP SETUP >>"},
    .range{{32, 14}, " COLOR MODE 0 <--> COLOR MODE 3 "},
    .names{{{23, 16}, "9300/7200"}, {{37, 16}, "9300/6550"}, {{51, 16}, "9300/6300"}, {{66, 16}, "T.1/T.2"}},
    .first_box = 24,
    .command = 0xEB,
    .cleared{18, 5, 77, 20},
};

// Sends the mode chosen with Enter; remembers it for the next visit.
void set_temp(SerialStation& station, const TemperatureChoice& choice);

// Stores the adjusted colours as set 1 or set 2.
struct ColorStore {
    std::array<Byte, 2> commands;
    milliseconds settle = 500ms;
    void (*then)(SerialStation&) = nullptr;  // after the settling time
};

inline constexpr ColorStore kColorStore{.commands{0xFC, 0xFD}};

// Esc closes the link. The caller clears the dialog's area with its own.
void colorsave(SerialStation& station, const ColorStore& store);

// Where the port dialog's parts stand.
struct PortLayout {
    Rect outer;
    Rect prompt_box;
    int choice_top;  // of the two choice boxes; the choices stand on the row below
};

inline constexpr PortLayout kPortLayout{
    .outer{23, 11, 57, 20}, .prompt_box{26, 13, 54, 15}, .choice_top = 17};

struct PortDialog {
    bool offers_rates = false;  // a second page chooses the baud rate
    PortLayout layout = kPortLayout;
    std::optional<Byte> port_selected = kPortSelected;
};

// Enter closes the link and opens it again, on the port and at the rate chosen, even where nothing changed.
void set_para(SerialStation& station, const PortDialog& dialog);

}  // namespace crt
