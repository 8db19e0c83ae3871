/*
 * Lets the operator confirm service commands and choose a colour temperature, a colour store or a
 * port. The choosing dialogs share one loop: draw the state, wait for a key, step the choice with
 * Left and Right, and leave on Esc or Enter. set_temp and colorsave step the station's own field,
 * so the choice stays even after Esc, while set_para works on copies and touches the port on Enter
 * alone.
 */
#include "serial/dialogs.h"

#include "kit/key.h"
#include "platform/text.h"
#include "serial/messages.h"

namespace crt {
namespace {

constexpr milliseconds kResultTime = 1000ms;

constexpr Attribute kChoiceBox = kWhiteOnBlue;
constexpr Attribute kChosenBox = kWhiteOnMagenta;
constexpr Attribute kCaption{Color::Blue, Color::Cyan};

// Wraps at both ends: with 4 choices, Right from 3 gives 0 and Left from 0 gives 3. A key other
// than Left counts as Right, so callers ask is_step first.
int stepped(int choice, Key key, int count) {
    return wrapped(choice + (key == Key::Left ? -1 : 1), count);
}

bool is_step(Key key) {
    return key == Key::Left || key == Key::Right;
}

void draw_mode(Console& console, const TemperatureChoice& choice, int mode, bool chosen) {
    // With the first box at column 24, mode 2 starts at 24 + 28 = 52 and ends at 58, its text
    // beginning at 54.
    const int left = choice.first_box + 14 * mode;
    box(console, chosen ? kChosenBox : kChoiceBox, {left, 17, left + 6, 19});
    console.print({left + 2, 18}, chosen ? blinking(kWhiteOnMagenta) : kWhiteOnBlue, formatted(" %d ", mode));
}

// The two pages of the port dialog: which port, and which rate.
struct PortPage {
    std::string_view title;
    std::string_view prompt;
    std::array<std::string_view, 2> names;
};

constexpr std::array<PortPage, 2> kPortPages{{
    {"<< SET COM PORT >>", " Select COM1 or COM2 !!!", {"COM1", "COM2"}},
    {"<< SET BAUD RATE>>", " Select 2400 or 9600 !!!", {"2400", "9600"}},
}};

}  // namespace

void command_dialog(SerialStation& station, const DialogText& text, Byte command) {
    Dialog dialog{station, text};
    if (!dialog.confirmed()) return;
    single_cmd(station, command);
    // Asked after sending. The result tells whether a UART still answers at the port, not what the
    // monitor made of the command.
    dialog.report(!station.com.dead(), kResultTime);
}

void set_temp(SerialStation& station, const TemperatureChoice& choice) {
    Console& console = station.console;
    const ClearOnExit area{console, choice.cleared};
    const int modes = count_of(choice.names);
    if (modes == 0) return;  // a chassis without colour temperatures has nothing to choose
    box(console, kWhiteOnCyan, choice.frame);
    print(console, choice.title, kDialogTitle);
    print(console, choice.range, kCaption);
    for (const Label& name : choice.names) print(console, name, kCaption);
    for (int mode = 0; mode < modes; ++mode) draw_mode(console, choice, mode, false);
    // Comes after the early return, so without temperatures the link is left alone.
    rs232_on_n(station);

    int oldcolor = 0;
    for (;;) {
        int& mode = station.color_temp;
        // The step may have come from either side, so both neighbours are drawn as not chosen; one
        // of them is the box just left. With 4 modes, going from 3 to 0 redraws 3 and 1.
        if (mode != oldcolor) {
            draw_mode(console, choice, wrapped(mode - 1, modes), false);
            draw_mode(console, choice, wrapped(mode + 1, modes), false);
            oldcolor = mode;
        }
        draw_mode(console, choice, mode, true);

        const Key key = mkeycheck(station.keyboard);
        if (is_step(key)) mode = stepped(mode, key, modes);
        if (key == Key::Esc) return rs232_off_n(station);
        if (key == Key::Enter) return cmd_value(station, choice.command, mode);
    }
}

void colorsave(SerialStation& station, const ColorStore& store) {
    Console& console = station.console;
    box(console, kLightCyanOnBlue, {35, 12, 60, 20});
    box(console, kWhiteOnCyan, {37, 16, 44, 18});
    box(console, kWhiteOnCyan, {51, 16, 58, 18});
    console.print({39, 13}, kBlackOnGrey, " COLOR SAVE SELECT ");
    console.print({39, 14}, kBlackOnGrey, " COLOR1  &  COLOR2 ");

    for (;;) {
        int& chosen = station.col;
        console.print({38, 17}, chosen == 0 ? kWhiteOnRed : kBlackOnCyan, "COLOR1");
        console.print({52, 17}, chosen == 1 ? kWhiteOnRed : kBlackOnCyan, "COLOR2");

        const Key key = mkeycheck(station.keyboard);
        if (is_step(key)) chosen = stepped(chosen, key, 2);
        if (key == Key::Esc) return rs232_off_n(station);
        if (key == Key::Enter) {
            single_cmd(station, store.commands.at(chosen));
            // The settling time passes before the follow-up, if there is one, is called.
            station.clock.delay(store.settle);
            if (store.then != nullptr) store.then(station);
            return;
        }
    }
}

void set_para(SerialStation& station, const PortDialog& dialog) {
    Console& console = station.console;
    ComPort& com = station.com;
    const PortLayout& layout = dialog.layout;
    const ClearOnExit area{console, {22, 10, 57, 20}};
    const int pages = dialog.offers_rates ? 2 : 1;
    // Indexed by the page: the port on page 0, the rate on page 1. A choice is kept while the
    // operator changes pages, and Enter applies both where rates are offered.
    std::array<int, 2> choice{com.port, com.baud};
    // Without a rate page the dialog has to start on page 0, whatever page was remembered.
    int page = dialog.offers_rates ? com.setting : 0;

    box(console, kWhiteOnBlue, layout.outer);
    box(console, kWhiteOnBlue, layout.prompt_box);
    const int row = layout.choice_top + 1;
    box(console, kWhiteOnGrey, {29, layout.choice_top, 36, layout.choice_top + 2});
    box(console, kWhiteOnGrey, {44, layout.choice_top, 51, layout.choice_top + 2});

    for (;;) {
        const PortPage& shown = kPortPages.at(page);
        console.print({32, layout.outer.top}, kDialogTitle, shown.title);
        console.print({28, layout.prompt_box.top + 1}, kWhiteOnBlue, shown.prompt);
        console.print({31, row}, choice[page] == 0 ? kWhiteOnMagenta : kBlackOnGrey, shown.names[0]);
        console.print({46, row}, choice[page] == 1 ? kWhiteOnMagenta : kBlackOnGrey, shown.names[1]);

        const Key key = mkeycheck(station.keyboard);
        if (key == Key::Up || key == Key::Down) page = wrapped(page + (key == Key::Up ? -1 : 1), pages);
        if (is_step(key)) choice[page] = stepped(choice[page], key, 2);
        if (key == Key::Esc) return;
        if (key == Key::Enter) {
            // The port that is open has to be closed while `port` still names it.
            com.fin_sio();
            com.port = choice[0];
            if (dialog.offers_rates) com.baud = choice[1];
            com.setting = page;
            // Comes after the new port and rate are set, since it takes its addresses, vector,
            // mask and divisor from them.
            com.init_sio();
            // Goes out on the newly opened port, at the new rate.
            if (dialog.port_selected) com.outchar(*dialog.port_selected);
            return;
        }
    }
}

}  // namespace crt
