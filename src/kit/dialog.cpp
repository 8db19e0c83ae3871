/*
 * Draws a confirm dialog, waits for the answer and reports how the work went. The constructor does
 * all the drawing, and the area is cleared when the object is destroyed, so a caller keeps it
 * alive through both the question and the report. Leaving the program uses the same dialog, then
 * throws ProgramExit.
 */
#include "kit/dialog.h"

#include <algorithm>

#include "kit/key.h"
#include "kit/popups.h"

namespace crt {
namespace {

bool exit_confirmed(Station& station) {
    station.gethelp(Legend::Exit);
    const Dialog dialog{
        station,
        {
            .frame{.outer{17, 11, 63, 19}, .inner = kCommandFrame.inner, .cleared = kCommandFrame.cleared},
            .title{{31, 11}, "<< EXIT ADJUSTMENT >>"},
            .question{{25, 14}, "Do you want to Exit Adjustment ?"},
            .hints{{{25, 17}, "'Y' Key : Exit Adjustment !!"}},
        }};
    // N is not among the keys awaited here, so only Esc declines. The dialog is cleared as this
    // function returns, before exit_main acts on the answer.
    return await_one_of(station.keyboard, {Key::Yes, Key::Esc}) == Key::Yes;
}

}  // namespace

Dialog::Dialog(Pc& pc, const DialogText& text)
    : pc_(pc),
      result_(text.result),
      result_colors_(text.result_colors),
      area_(pc.console, text.frame.cleared) {
    box(pc.console, kWhiteOnBlue, text.frame.outer);
    print(pc.console, text.title, kDialogTitle);
    box(pc.console, kWhiteOnGrey, text.frame.inner);
    print(pc.console, text.question, kBlackOnGrey);
    for (const Label& hint : text.hints) print(pc.console, hint, kWhiteOnBlue);
}

bool Dialog::confirmed() {
    return await_one_of(pc_.keyboard, {Key::Yes, Key::No, Key::Esc}) == Key::Yes;
}

void Dialog::report(const Label& result, bool delivered, milliseconds time) {
    if (delivered) {
        print(pc_.console, result, result_colors_);
        pc_.clock.delay(time);
    } else {  // as a pop-up, being wider than the area that a dialog clears
        const Point centred{(kColumns - count_of(kTransmissionError)) / 2, result.at.y};
        // The pop-up's corner lies one column left of and one row above the centred text position.
        // An error stays for at least kMessageTime, even when the caller asked for a shorter
        // result.
        message(pc_, centred.right(-1).down(-1), kTransmissionError, std::max(time, kMessageTime));
    }
}

void exit_main(Station& station) {
    if (!exit_confirmed(station)) return;
    station.console.Cls();
    station.console.SizeCursor(8, 9);
    // An exception gets out of the dispatcher's endless loop and destroys the objects on the way.
    throw ProgramExit{.code = 1};
}

}  // namespace crt
