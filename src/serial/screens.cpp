/*
 * Runs the bar screens of the serial family. adjust is the centre: it holds items at 127, opens
 * the link, lets the bars run until Enter or Esc, calls the procedure for that key and closes the
 * link if the screen asks for it. The panel functions only build its input, and hold_adj wraps a
 * visit in two commands of its own.
 */
#include "serial/screens.h"

namespace crt {
namespace {

constexpr milliseconds kAfterValueKey = 10ms;

enum class Hold : Byte { Opened = 0xF6, Closed = 0xF7 };

}  // namespace

BarHooks sending_value_keys(SerialStation& station) {
    return {.after_value_key = [&station] {
        station.clock.delay(kAfterValueKey);
        mntdataout(station);
    }};
}

HeldItems::HeldItems(SerialStation& station, const std::vector<int>& items) : station_(station) {
    for (const int item : items) {
        // The value is kept before send_value overwrites it. List an item once: a second entry
        // would keep 127 and put that back last.
        kept_.emplace_back(item, station.items.adjdat.at(item));
        send_value(station, item, SerialStation::kHeldValue);
    }
}

// The monitor keeps 127 until the item is adjusted again.
HeldItems::~HeldItems() {
    for (const auto& [item, value] : kept_) station_.items.adjdat.at(item) = value;
}

Key adjust(SerialStation& station, const SerialScreen& screen) {
    // Declared first and so destroyed last: the finishing procedure still finds 127 in the table.
    const HeldItems held{station, screen.held};
    if (screen.link_open == LinkOpen::BeforeDrawing) rs232_on_n(station);
    BarHooks hooks = sending_value_keys(station);
    if (screen.link_open == LinkOpen::AfterDrawing) hooks.opened = [&station] { rs232_on_n(station); };
    if (screen.before_title) hooks.before_title = [&] { screen.before_title(station); };

    BarScreen bars{station, screen.panel, std::move(hooks)};
    const Key key = bars.run();
    const SerialProcedure& finish = key == Key::Enter ? screen.on_enter : screen.on_esc;
    if (finish) finish(station);
    // The close command comes after the finishing procedure, because a save opens the link again.
    // By default Enter leaves the link open.
    if (screen.link_close == LinkClose::Always ||
        (screen.link_close == LinkClose::OnEsc && key == Key::Esc)) {
        rs232_off_n(station);
    }
    return key;
}

BarPanel bar_panel(int barno, std::vector<Bar> bars, Rect frame, int title_column, std::string_view title) {
    return {
        .title{{title_column, frame.top}, title}, .frame = frame, .barno = barno, .bars = std::move(bars)};
}

BarPanel pair_panel(int barno, Bar upper, Bar lower, std::string_view title) {
    // The bars are copies, so the caller's rows are replaced here without touching its own bars.
    upper.row = 14;
    lower.row = 17;
    return {
        .title{{39, 10}, title},
        .frame{32, 10, 77, 20},
        .barno = barno,
        .bars{upper, lower},
        .cleared{31, 9, 77, 20},
    };
}

BarPanel single_panel(int item, int title_column, std::string_view title) {
    return {
        .title{{title_column, 12}, title},
        .frame{32, 12, 77, 20},
        .bars{{.item = item}},
        .cleared{31, 11, 77, 20},
    };
}

void hold_adj(SerialStation& station, const BarPanel& panel, milliseconds before_closing_on_esc) {
    single_cmd(station, byte_of(Hold::Opened));
    adjust(
        station,
        {
            .panel = panel,
            .on_enter =
                [](SerialStation& at) {
                    data_save_n(at);
                    at.clock.delay(500ms);
                },
            .on_esc = [before_closing_on_esc](SerialStation& at) { at.clock.delay(before_closing_on_esc); },
        });
    // Sent after either key, and it opens the link again where adjust has closed it.
    single_cmd(station, byte_of(Hold::Closed));
}

}  // namespace crt
