// The framed link of comalign-c, comalign-d and comalign-e: each screen opens the monitor's link first, and
// every byte goes out three or four times.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "serial/dialogs.h"
#include "serial/screens.h"
#include "variants/comalign-bh/six_bars.h"

namespace crt::comalign_bh {

// comalign-c and comalign-d, where B-DRIVE runs backwards.
inline constexpr Framing kSlowFraming{
    .adjustment{.copies = 3, .first = 15ms, .between = 15ms, .before_value = 30ms, .after = 30ms},
    .command{.copies = 4, .pause = 15ms},
    .value_gap = 30ms,
    .link = LinkCommands{},
    .inverted_item = 7,
};

// comalign-e.
inline constexpr Framing kFastFraming{
    .adjustment{.copies = 3, .first = 10ms, .between = 10ms, .before_value = 20ms, .after = 20ms},
    .command{.copies = 4, .pause = 10ms},
    .value_gap = 20ms,
    .link = LinkCommands{.before = 0ms, .repeat{.copies = 4, .pause = 10ms}, .after = 100ms},
};

// The six geometry items that begin the table of every framed chassis, and after them the chassis's own.
std::vector<SerialItem> framed_items(std::initializer_list<SerialItem> from_6);

// The items that comalign-c and comalign-d share, and after them those of one of the two.
std::vector<SerialItem> items_of_c_and_d(std::initializer_list<SerialItem> from_14);

// The service commands of these monitors.
enum class Command : Byte {
    FactoryOn = 0xF3,
    FactoryOff = 0xF4,
    FactoryDelete = 0xF5,
    UserModeDelete = 0xF7,
    EepromClear = 0xD5,
};

// Stores the colours as set 1 or set 2.
inline constexpr ColorStore kFramedColorStore{.commands{0xFA, 0xFB}};

inline constexpr TemperatureChoice kThreeTemperatures{
    .frame{33, 12, 76, 20},
    .title{{44, 12}, "<< COLOR TEMP SETUP >>"},
    .range{{40, 14}, " COLOR MODE 0 <--> COLOR MODE 2 "},
    .names{{{37, 16}, "9300/7200"}, {{51, 16}, "9300/6550"}, {{66, 16}, "T.1/T.2"}},
    .first_box = 38,
    .command = 0xCA,
    .cleared{32, 5, 77, 20},
};

void fos_adj(SerialStation& station);

// The drive and bias screens of comalign-c and comalign-d.
void drive_adj(SerialStation& station);
void bias_adj(SerialStation& station);

// EXT-BRIGHT and, below it, EXT-CONTRAST.
void e_brtcont(SerialStation& station, int barno, int ext_bright);

// Drive and bias: Enter chooses the colour set to store them in, a moment later.
void color_screen(SerialStation& station, const BarPanel& panel, const ColorStore& store,
                  milliseconds before_store);

// The COMMAND pull-down, with these texts for factory on, factory off, factory delete and user delete.
SerialPullDown framed_commands(std::array<std::string_view, 4> texts);

// The EEPROM pull-down.
SerialPullDown framed_eeprom(int column, std::string_view text);

// The port dialog and the exit.
SerialPullDown set_and_exit();

// The monitor's input connector, video level and beep, sent as one option byte.
void opt_sel(SerialStation& station);

}  // namespace crt::comalign_bh
