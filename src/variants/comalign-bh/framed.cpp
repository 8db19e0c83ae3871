/*
 * Supplies the item tables, adjustment screens and pull-down menus that framed chassis put
 * together, and the option screen. The screens name items by number, so they depend on the order
 * in which the table functions lay the items out. Most screens are a panel handed to adjust;
 * opt_sel runs its own key loop and sends its result through cmd_value.
 */
#include "variants/comalign-bh/framed.h"

#include <array>

#include "kit/key.h"

namespace crt::comalign_bh {
namespace {

constexpr Byte kOptions = 0xCD;

// One row of the option screen: its two choices, and its weight in the option byte.
struct Option {
    Label label;
    std::array<Label, 2> choices;
    // The weights are separate bits, so each combination of choices gives a different sum from 0
    // to 7.
    int weight;
};

constexpr std::array<Option, 3> kOptionRows{{
    {{{48, 10}, "BNC/DSUB Select"}, {{{{40, 10}, "BNC"}, {{68, 10}, "DSUB"}}}, 1},
    {{{47, 14}, "Video Level Select"}, {{{{40, 14}, "1.0V"}, {{68, 14}, "0.7V"}}}, 2},
    {{{50, 18}, "Beep Select"}, {{{{40, 18}, "OFF"}, {{68, 18}, "ON"}}}, 4},
}};

constexpr Attribute kChosen = kWhiteOnMagenta;

void draw_options(Console& console, const std::array<int, 3>& chosen) {
    for (int row = 0; row < count_of(kOptionRows); ++row) {
        for (const Label& choice : kOptionRows[row].choices) {
            // The box leaves room around the text: a choice at column 40, row 10 gets columns 38
            // to 44 and rows 9 to 11.
            box(console, kWhiteOnBlue, {choice.at.x - 2, choice.at.y - 1, choice.at.x + 4, choice.at.y + 1});
            print(console, choice, kWhiteOnBlue);
        }
        // Printed over the plain text just drawn, so a choice that is no longer taken loses its
        // highlight on the next call.
        print(console, kOptionRows[row].choices.at(chosen[row]), kChosen);
    }
}

}  // namespace

// Fills items 0 to 5 itself, so the first entry passed in becomes item 6. Inserting a row above
// would shift the numbers that the screens use.
std::vector<SerialItem> framed_items(std::initializer_list<SerialItem> from_6) {
    // clang-format off
    std::vector<SerialItem> items{
        range127(" H-SIZE ", 0xE4),
        range127(" H-POSI ", 0xE3),
        range127(" V-SIZE ", 0xE6),
        range127(" V-POSI ", 0xE5),
        range63(" S_PCC ", 0xE7),
        range63(" TRAPEZOID ", 0xE8),
    };
    // clang-format on
    items.insert(items.end(), from_6);
    return items;
}

// Adds eight items, 6 to 13, so the first entry passed in becomes item 14. EXT-BRIGHT is item 12
// here and EXT-CONTRAST item 13.
std::vector<SerialItem> items_of_c_and_d(std::initializer_list<SerialItem> from_14) {
    std::vector<SerialItem> items = framed_items({
        range127(" R-DRIVE ", 0xC1),
        range127(" B-DRIVE ", 0xC2),
        {.adjtitle = " CONT-SLOPE ", .mntadjport = 0xC9, .adjdatmax = 31, .adjdatd = 16},
        range127(" R-BIAS ", 0xC4),
        range127(" G-BIAS ", 0xC5),
        range127(" SUB-BRIGHT ", 0xC8),
        range127(" EXT-BRIGHT ", 0xE9),
        range127(" EXT-CONTRAST ", 0xEA),
    });
    items.insert(items.end(), from_14);
    return items;
}

void fos_adj(SerialStation& station) {
    adjust(station, {.panel = six_bar_panel("<< DISTORTION ADJUSTMENT >>")});
}

void drive_adj(SerialStation& station) {
    color_screen(station, bar_panel(2, bars_of({6, 7, 8}), {32, 5, 77, 14}, 43, "<< DRIVE  ADJUSTMENT >>"),
                 kFramedColorStore, 100ms);
}

void bias_adj(SerialStation& station) {
    color_screen(station, bar_panel(1, bars_of({9, 10, 11}), {32, 5, 77, 14}, 43, "<< BIAS  ADJUSTMENT >>"),
                 kFramedColorStore, 100ms);
}

// The contrast item must directly follow the brightness item in the table: 12 brings up 12 and 13.
void e_brtcont(SerialStation& station, int barno, int ext_bright) {
    adjust(station, {.panel = pair_panel(barno, {ext_bright}, {ext_bright + 1},
                                         "<< EXT BRIGHT & CONTRAST ADJUST >>")});
}

void color_screen(SerialStation& station, const BarPanel& panel, const ColorStore& store,
                  milliseconds before_store) {
    // Replaces the default save on Enter with colorsave. The store is held by reference, which is
    // enough because adjust calls the procedure before it returns.
    adjust(station, {.panel = panel, .on_enter = [&store, before_store](SerialStation& at) {
                         at.clock.delay(before_store);
                         colorsave(at, store);
                     }});
}

// The texts are matched by position: factory on, factory off, factory delete, user mode delete.
SerialPullDown framed_commands(std::array<std::string_view, 4> texts) {
    return {"  COMMAND  ",
            29,
            "dcfamturs",
            {command_item(texts[0], kFactoryOn, Command::FactoryOn),
             command_item(texts[1], kFactoryOff, Command::FactoryOff),
             command_item(texts[2], kFactoryDelete, Command::FactoryDelete),
             command_item(texts[3], kUserModeDelete, Command::UserModeDelete)}};
}

SerialPullDown framed_eeprom(int column, std::string_view text) {
    return {"  EEPROM   ", column, "cr", {command_item(text, kEepromClear, Command::EepromClear)}};
}

SerialPullDown set_and_exit() {
    return {" SET / EXIT",
            62,
            "aoq",
            {{" COM PORT", {Legend::Select}, with(set_para, PortDialog{})},
             {"  EXIT.  ", {Legend::SelectAndAct}, exit_main}}};
}

// It starts from BNC, 1.0V and OFF at every visit.
void opt_sel(SerialStation& station) {
    Console& console = station.console;
    const ClearOnExit area{console, {32, 5, 77, 20}};
    std::array<int, 3> chosen{};
    int option = 0;
    box(console, kWhiteOnCyan, {33, 7, 76, 20});
    draw_options(console, chosen);
    for (const Option& row : kOptionRows) print(console, row.label, kWhiteOnBlue);
    // Opened once for the visit; Esc sends the matching close command.
    rs232_on_n(station);

    for (;;) {
        for (int row = 0; row < count_of(kOptionRows); ++row) {
            print(console, kOptionRows[row].label, row == option ? kChosen : kWhiteOnBlue);
        }
        draw_options(console, chosen);

        const Key key = mkeycheck(station.keyboard);
        if (key == Key::Up || key == Key::Down) option = wrapped(option + (key == Key::Up ? -1 : 1), 3);
        // With two choices to a row, Left and Right both flip between 0 and 1.
        if (key == Key::Left || key == Key::Right) chosen[option] ^= 1;
        // Leaves without sending the options, whatever was chosen.
        if (key == Key::Esc) return rs232_off_n(station);
        if (key == Key::Enter) {
            int val1 = 0;
            // DSUB, 1.0V and ON give 1 + 0 + 4 = 5.
            for (int row = 0; row < count_of(kOptionRows); ++row)
                val1 += kOptionRows[row].weight * chosen[row];
            // cmd_value opens the link again before the command and asks for a save after the
            // value; no close command follows on this path.
            return cmd_value(station, kOptions, val1);
        }
    }
}

}  // namespace crt::comalign_bh
