// The bar screens of the serial family: every value key goes to the monitor at once, Enter asks it to store.
#pragma once

#include <functional>
#include <vector>

#include "kit/bar_screen.h"
#include "serial/messages.h"

namespace crt {

using SerialProcedure = std::function<void(SerialStation&)>;

// When a screen sends the link commands, on a chassis that has them.
enum class LinkOpen { AfterDrawing, BeforeDrawing };
enum class LinkClose { OnEsc, Always, Never };

struct SerialScreen {
    BarPanel panel;
    std::vector<int> held;  // shown at 127 while the screen is open, and given their values back after
    SerialProcedure on_enter = data_save_n;
    SerialProcedure on_esc;
    SerialProcedure before_title;  // the bars are drawn
    LinkOpen link_open = LinkOpen::AfterDrawing;
    LinkClose link_close = LinkClose::OnEsc;
};

// Sends the current item after each value key, a moment after the key.
BarHooks sending_value_keys(SerialStation& station);

// One visit. Returns Key::Enter or Key::Esc.
Key adjust(SerialStation& station, const SerialScreen& screen);

// Holds items at 127 for as long as it lives; only the program's own values are put back.
class HeldItems {
public:
    HeldItems(SerialStation& station, const std::vector<int>& items);
    HeldItems(const HeldItems&) = delete;
    HeldItems& operator=(const HeldItems&) = delete;
    ~HeldItems();

private:
    SerialStation& station_;
    std::vector<std::pair<int, int>> kept_;  // item, value
};

// A screen of the bars given, under a title on the frame's top row.
BarPanel bar_panel(int barno, std::vector<Bar> bars, Rect frame, int title_column, std::string_view title);

// The frame and title of a screen with two bars, on rows 14 and 17.
BarPanel pair_panel(int barno, Bar upper, Bar lower, std::string_view title);

// A screen with one bar, on row 17.
BarPanel single_panel(int item, int title_column, std::string_view title);

// A bar of the values 0 to 26.
constexpr Bar thin(Bar bar) {
    bar.style = kThinBar;
    return bar;
}

// The hold screen tells the monitor when it opens and when it closes.
void hold_adj(SerialStation& station, const BarPanel& panel, milliseconds before_closing_on_esc = 10ms);

}  // namespace crt
