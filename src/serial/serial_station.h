// A PC with the monitor on a serial port, set up for one chassis of the serial family.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/dispatcher.h"
#include "serial/com_port.h"
#include "serial/framing.h"

namespace crt {

class SerialStation;
using SerialPullDown = PullDown<SerialStation>;
using SerialMenu = MenuTree<SerialStation>;

// One adjustment item: what the bar shows, the byte that names it to the monitor, and its range from 0.
struct SerialItem {
    std::string_view adjtitle;
    Byte mntadjport;
    int adjdatmax;
    int adjdatd;  // its value at start
};

// The usual ranges, each starting from its middle.
constexpr SerialItem range127(std::string_view title, Byte command) {
    return {.adjtitle = title, .mntadjport = command, .adjdatmax = 127, .adjdatd = 64};
}
constexpr SerialItem range63(std::string_view title, Byte command) {
    return {.adjtitle = title, .mntadjport = command, .adjdatmax = 63, .adjdatd = 32};
}
constexpr SerialItem range26(std::string_view title, Byte command) {
    return {.adjtitle = title, .mntadjport = command, .adjdatmax = 26, .adjdatd = 13};
}

// How the title bar shows the first word of the work file.
struct WorkNameField {
    int longest = 22;         // so many characters of the word are taken
    int width = 0;            // it is right-aligned in so many columns
    bool keeps_last = false;  // a missing work file leaves the name last read, not blanks
};

struct SerialChassis {
    std::vector<SerialItem> items;
    Framing framing;
    int baud = 0;  // the rate at start, as an index into UART_RATE
    WorkNameField work_name;
    SerialMenu menus;
};

class SerialStation final : public Station {
public:
    static constexpr int kHeldValue = 127;  // what a screen shows of an item it holds out of the way

    SerialStation(const Hardware& hardware, const SerialChassis& chassis);

    std::string_view adjtitle(int item) const override { return chassis_.items.at(item).adjtitle; }
    int adjdatmax(int item) override { return chassis_.items.at(item).adjdatmax; }
    Byte mntadjport(int item) const { return chassis_.items.at(item).mntadjport; }
    std::string title_name() override;

    const Framing& framing() const { return chassis_.framing; }

    ComPort com;
    std::string workname;  // as the title bar last read it
    int color_temp = 0;    // the colour temperature last chosen
    int col = 0;           // the colour set last chosen for a store

private:
    const SerialChassis& chassis_;
};

// The menu bar of most serial chassis: items every 15 columns, and the hot keys "flces".
SerialMenu serial_menus(std::vector<SerialPullDown> pull_downs);

// Start-up: the video check, the working values from their defaults, the link, then the menus for ever.
void run_serial_program(const Hardware& hardware, const SerialChassis& chassis);

}  // namespace crt
