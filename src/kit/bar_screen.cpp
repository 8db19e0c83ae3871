/*
 * Runs a panel of adjustable bars from first drawing to Enter or Esc. Each pass reads one key,
 * writes the new value straight into the station's adjdat, updates the drawing and calls the
 * hooks. The selected row is not kept in the screen but in adjport under the panel's barno, so it
 * outlives the screen; adjportold holds the row before it, and a difference between the two tells
 * the next pass to move the highlight.
 */
#include "kit/bar_screen.h"

#include <algorithm>

namespace crt {
namespace {

constexpr Attribute kPlain = kGreyOnBlue;
constexpr Attribute kSelected = kWhiteOnBlue;

void call(const std::function<void()>& hook) {
    if (hook) hook();
}

// Nothing for a key that is not a value key.
std::optional<int> stepped(int value, int maximum, Key key) {
    // Steps stop at the ends instead of wrapping: with a maximum of 31, PgUp from 25 gives 31 and
    // PgDn from 5 gives 0.
    switch (key) {
        case Key::Home: return 0;
        case Key::End: return maximum;
        case Key::Left: return std::max(value - 1, 0);
        case Key::Right: return std::min(value + 1, maximum);
        case Key::PgDn: return std::max(value - 10, 0);
        case Key::PgUp: return std::min(value + 10, maximum);
        default: return std::nullopt;
    }
}

bool is_value_key(Key key) {
    // The numbers do not matter here, only whether stepped knows the key.
    return stepped(0, 0, key).has_value();
}

Gauge gauge_of(Station& station, const Bar& bar) {
    return {.title = station.adjtitle(bar.item),
            .value = station.items.adjdat.at(bar.item),
            .maximum = station.adjdatmax(bar.item),
            .row = bar.row};
}

}  // namespace

std::vector<Bar> bars_of(std::initializer_list<int> items) {
    std::vector<Bar> bars;
    for (const int item : items) bars.push_back({.item = item, .row = bar_row(count_of(bars))});
    return bars;
}

void badisp(Station& station, const Bar& bar, Attribute attribute) {
    bar.style.value_or(station.look.bars).badisp(station.console, gauge_of(station, bar), attribute);
}

void bamove(Station& station, const Bar& bar) {
    bar.style.value_or(station.look.bars).bamove(station.console, gauge_of(station, bar), kSelected);
}

Key data1keycheck(Station& station, const Bar& bar) {
    const Key key = mkeycheck(station.keyboard);
    int& value = station.items.adjdat.at(bar.item);
    if (const std::optional<int> next = stepped(value, station.adjdatmax(bar.item), key)) {
        value = *next;
        // A step of one is left to bamove, which the pass calls itself. The other value keys can
        // change many cells, so the whole line is drawn again.
        if (key != Key::Left && key != Key::Right) badisp(station, bar, kSelected);
    }
    return key;
}

Key data2keycheck(Station& station, const Bar& bar) {
    const Key key = data1keycheck(station, bar);
    if (key == Key::Up || key == Key::Down) {
        ItemTable& items = station.items;
        int& row = items.adjport.at(items.barno);
        // The old row must be saved before the move, since pass_over_several finds a change by
        // comparing the two. adjportmax is the last row, so three bars store 2 and wrapped is
        // given 3.
        items.adjportold.at(items.barno) = row;
        row = wrapped(row + (key == Key::Up ? -1 : 1), items.adjportmax.at(items.barno) + 1);
    }
    return key;
}

BarScreen::BarScreen(Station& station, BarPanel panel, BarHooks hooks)
    : station_(station),
      panel_(std::move(panel)),
      hooks_(std::move(hooks)),
      area_(station.console, panel_.cleared) {}

Key BarScreen::run() {
    // A group's panel needs at least one bar, because the remembered row is reduced modulo their
    // number: row 5 on a panel of three becomes row 2. Old and current row end up equal, so the
    // first pass sees no change.
    if (panel_.barno) {
        ItemTable& items = station_.items;
        items.barno = *panel_.barno;
        items.adjportmax.at(items.barno) = count_of(panel_.bars) - 1;

        // Two panels may share a group, and the other may have more rows.
        items.adjportold.at(items.barno) = items.adjport.at(items.barno) %= count_of(panel_.bars);
    }
    draw();
    call(hooks_.opened);
    for (;;) {
        const Key key = panel_.barno ? pass_over_several() : pass_over_one();
        if (ends_input(key)) return key;
    }
}

void BarScreen::draw() {
    box(station_.console, kWhiteOnCyan, panel_.frame);
    call(hooks_.before_bars);
    for (const Bar& bar : panel_.bars) badisp(station_, bar, kPlain);
    // Painted a second time, over the plain version that the loop has just drawn.
    badisp(station_, selected(), kSelected);
    call(hooks_.before_title);
    print(station_.console, panel_.title, kWhiteOnBlue);
    station_.items.adjno = selected().item;
}

Key BarScreen::pass_over_several() {
    ItemTable& items = station_.items;
    const int row = items.adjport.at(items.barno);
    items.adjno = selected().item;
    // The exchange brings the old row up to date while testing it, so each move is handled once,
    // on the pass after the key.
    if (std::exchange(items.adjportold.at(items.barno), row) != row) {
        call(hooks_.row_changed);
        // Up and Down move by one row, so the row just left is one of the two neighbours. Making
        // both plain saves working out the direction.
        badisp(station_, neighbour(-1), kPlain);
        badisp(station_, neighbour(+1), kPlain);
        if (row < panel_.rows_repainted) badisp(station_, selected(), kSelected);
    }
    bamove(station_, selected());
    call(hooks_.before_key);
    const Key key = data2keycheck(station_, selected());
    // The key may already have moved the row, but adjno was set at the top of the pass, so these
    // hooks still see the item that was selected when the key was read.
    tell_of(key);
    return key;
}

Key BarScreen::pass_over_one() {
    call(hooks_.before_key);
    const Key key = data1keycheck(station_, selected());
    tell_of(key);
    // Drawn after the hooks, so a value that one of them changes is shown as it leaves it.
    bamove(station_, selected());
    return key;
}

void BarScreen::tell_of(Key key) const {
    if (is_value_key(key)) call(hooks_.after_value_key);
    call(hooks_.after_any_key);
}

const Bar& BarScreen::selected() const {
    return neighbour(0);
}

const Bar& BarScreen::neighbour(int distance) const {
    // Without a group there is no stored row, and the single bar is row 0.
    const int row = panel_.barno ? station_.items.adjport.at(*panel_.barno) : 0;
    return panel_.bars.at(wrapped(row + distance, count_of(panel_.bars)));
}

}  // namespace crt
