#include "procedures/prompts.h"

#include "kit/bar_screen.h"
#include "kit/popups.h"

namespace crt::iic {
namespace {

// The question is the cursor's last use, for a caller that has shown it.
int ask_number(IicStation& station, int offered, std::string_view prompt) {
    const int answer = user_input(station, one_based(30, 18), offered, prompt);
    cursor_off(station.console);
    return answer;
}

void give_up(IicStation& station) {
    station.console.clear(kAdjustmentArea, kBlackOnGrey);
}

}  // namespace

bool ask_mode(IicStation& station, std::string_view prompt) {
    station.items.adjno = 0;
    if (const int mode = ask_number(station, station.mode_no, prompt); mode != 0) {
        station.mode_no = mode;
        if (mode >= 1 && mode <= kModes && station.FDATA.MData(mode - 1).Work() != 0) return true;
        notify(station, " This mode is not working. Please check Mode Info. ");
        station.clock.delay(1000ms);
    }
    give_up(station);
    return false;
}

int ask_color(IicStation& station, std::string_view prompt) {
    return ask_number(station, 1, prompt);
}

std::optional<int> ask_color(IicStation& station, std::string_view prompt, int highest) {
    const int color = ask_color(station, prompt);
    if (color >= 1 && color <= highest) return color;
    give_up(station);
    return std::nullopt;
}

void notify(IicStation& station, std::string_view comment) {
    message(station, one_based(10, 15), comment);
}

}  // namespace crt::iic
