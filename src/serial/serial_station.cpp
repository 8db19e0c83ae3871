/*
 * Sets up the station for one chassis and starts its program. The chassis description supplies the
 * title bar, baud rate, items and menus, and the station keeps only a reference to it, so it must
 * outlive the station.
 */
#include "serial/serial_station.h"

#include "kit/work_file.h"

namespace crt {
namespace {

Look serial_look(const WorkNameField& work_name) {
    return {
        .title_bar{
            .left{.dark = 5, .medium = 7, .light = 6},
            .caption = "<< ADJUSTMENT  PROGRAM :                >>",
            .right{.dark = 5, .medium = 8, .light = 6},
            .name_width = work_name.width,
        },
        .legend_background = Color::Blue,
        .bars = k32Cells,
    };
}

}  // namespace

// The base is built before chassis_ is set, so the look is made from the parameter.
SerialStation::SerialStation(const Hardware& hardware, const SerialChassis& chassis)
    : Station(hardware, serial_look(chassis.work_name)), com(ports, chassis.baud), chassis_(chassis) {}

std::string SerialStation::title_name() {
    const WorkNameField& field = chassis_.work_name;
    // A file without a word reads as no file.
    const std::optional<std::string> name = read_work_name(disk);
    if (name && !name->empty()) {
        // substr accepts a name shorter than the limit and returns it whole.
        workname = name->substr(0, field.longest);
    } else if (!field.keeps_last) {
        workname.clear();
    }
    return workname;
}

SerialMenu serial_menus(std::vector<SerialPullDown> pull_downs) {
    return {
        .hot_keys = "flces", .spacing{.first_column = 2, .pitch = 15}, .pull_downs = std::move(pull_downs)};
}

void run_serial_program(const Hardware& hardware, const SerialChassis& chassis) {
    SerialStation station{hardware, chassis};
    station.SetSegment();
    // An item's position in the chassis list is its number in adjdat. This fills the program's
    // table only; nothing is sent to the monitor.
    for (int item = 0; item < count_of(chassis.items); ++item) {
        station.items.adjdat.at(item) = chassis.items[item].adjdatd;
    }
    station.com.init_sio();
    Demo(station, chassis.menus);
}

}  // namespace crt
