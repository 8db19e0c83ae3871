// The one bar screen. A BarPanel says what it shows, and BarHooks say when the monitor is told.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "kit/drawing.h"
#include "kit/key.h"
#include "kit/station.h"

namespace crt {

inline constexpr int kSingleBarRow = 17;

struct Bar {
    int item = 0;
    int row = kSingleBarRow;
    std::optional<BarStyle> style;  // the chassis's own, unless given
};

// Bars on every second row from row 8.
constexpr int bar_row(int index) {
    return 8 + 2 * index;
}
std::vector<Bar> bars_of(std::initializer_list<int> items);

inline constexpr Rect kAdjustmentArea{31, 5, 77, 20};

struct BarPanel {
    Label title;
    Rect frame;

    // The bar group that remembers the selected row. A panel without one has a single bar, and no use for Up
    // and Down.
    std::optional<int> barno;
    std::vector<Bar> bars;
    Rect cleared = kAdjustmentArea;

    // So many rows from the top are repainted whole when the selection arrives. On the rest only the value,
    // the title and the value's cell show the selection.
    int rows_repainted = std::numeric_limits<int>::max();
};

// The usual frame of a panel with so many bars on every second row.
constexpr Rect frame_for(int bars) {
    return {32, 5, 77, bar_row(bars)};
}

// Except where it says otherwise, `adjno` is the selected item when a hook runs.
struct BarHooks {
    std::function<void()> before_bars;  // the empty frame is drawn; `adjno` is not yet set
    std::function<void()> opened;       // all is drawn, and no key has been read
    std::function<void()> row_changed;  // before the rows are repainted
    std::function<void()> before_key;
    std::function<void()> after_value_key;  // also when a limit kept the value as it was
    std::function<void()> after_any_key;
    std::function<void()> before_title;  // the bars are drawn, and the title is not yet
};

class BarScreen {
public:
    // Draws nothing yet. Whether it is run or not, it clears the panel's area when it goes.
    BarScreen(Station& station, BarPanel panel, BarHooks hooks);

    // Draws the panel and follows the keys. Returns Key::Enter or Key::Esc.
    Key run();

private:
    void draw();
    Key pass_over_several();
    Key pass_over_one();
    void tell_of(Key key) const;
    const Bar& selected() const;
    const Bar& neighbour(int distance) const;

    Station& station_;
    BarPanel panel_;
    BarHooks hooks_;
    ClearOnExit area_;
};

// Draws the whole line, or what a step of one has changed in the selected line.
void badisp(Station& station, const Bar& bar, Attribute attribute);
void bamove(Station& station, const Bar& bar);

// Read one key and apply it to the bar's value; data2keycheck also moves the selected row of group `barno`.
Key data1keycheck(Station& station, const Bar& bar);
Key data2keycheck(Station& station, const Bar& bar);

}  // namespace crt
