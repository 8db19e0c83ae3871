// The one confirm dialog: a blue frame with a blinking title, the question in a grey box, hints below it.
#pragma once

#include "kit/drawing.h"
#include "kit/station.h"

namespace crt {

struct DialogFrame {
    Rect outer;
    Rect inner;
    Rect cleared;

    constexpr DialogFrame clearing(Rect area) const { return {outer, inner, area}; }
};

inline constexpr DialogFrame kCommandFrame{
    .outer{17, 11, 63, 20}, .inner{20, 13, 60, 15}, .cleared{16, 5, 63, 20}};
inline constexpr DialogFrame kTallFrame{
    .outer{17, 10, 63, 20}, .inner{23, 12, 57, 14}, .cleared{16, 8, 63, 20}};

inline constexpr Attribute kDialogTitle = blinking(kLightCyanOnBlue);

struct DialogText {
    DialogFrame frame = kCommandFrame;
    Label title;
    Label question;
    Labels hints;
    Label result;  // shown when the work is done
    Attribute result_colors = kYellowOnBlue;
};

// The usual dialog in the command frame: one hint, and perhaps a result in the last row.
constexpr DialogText command_text(int title_column, std::string_view title, std::string_view question,
                                  std::string_view hint, int result_column = 0,
                                  std::string_view result = {}) {
    return {
        .title{{title_column, 11}, title},
        .question{{22, 14}, question},
        .hints{{{20, 17}, hint}},
        .result{{result_column, 19}, result},
    };
}

class Dialog {
public:
    // Draws the dialog, and clears its area when it goes.
    Dialog(Pc& pc, const DialogText& text);

    // Waits for Y, N or Esc.
    bool confirmed();

    // Shows the result line for a while, or the transmission error in its place.
    void report(bool delivered, milliseconds time) { report(result_, delivered, time); }
    void report(const Label& result, bool delivered, milliseconds time);

private:
    Pc& pc_;
    Label result_;
    Attribute result_colors_;
    ClearOnExit area_;
};

// Asks, and on Y ends the program with exit code 1.
void exit_main(Station& station);

}  // namespace crt
