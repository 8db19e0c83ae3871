#include "procedures/start_up.h"

#include "kit/dialog.h"

namespace crt {
namespace {

// The program goes on without the port: the model files can still be edited.
void port_chk(IicStation& station) {
    if (station.lines.present()) return;
    station.console.print_plain({0, 1}, "Sorry, LPT1 not installed!");
    station.clock.delay(Pc::kNoticeTime);
}

}  // namespace

MenuTree<IicStation> usual_menus(IicMenus menus) {
    using enum Legend;
    return {
        .hot_keys = "dceq",
        .pull_downs{
            {.text = " DIST. ADJ ", .column = 1, .hot_keys = "ftba", .items = std::move(menus.dist_adj)},
            {.text = " COLOR ADJ ",
             .column = 14,
             .hot_keys = menus.color_hot_keys,
             .items = std::move(menus.color_adj)},
            {.text = "  COMMAND  ",
             .column = 27,
             .hot_keys = menus.command_hot_keys,
             .items = std::move(menus.command)},
            {.text = "   EDIT    ", .column = 40, .hot_keys = "mdsrcea", .items = std::move(menus.edit)},
            {.text = "  EEPROM   ", .column = 52, .hot_keys = "a26b", .items = std::move(menus.eeprom)},
            {.text = menus.quit_bar_item,
             .column = 67,
             .hot_keys = "q",
             .items{{menus.quit_item, {SelectAndAct}, exit_main}}},
        },
    };
}

void start_up(IicStation& station) {
    station.SetSegment();
    station.model.model_set();
    port_chk(station);
}

void run_program(const Hardware& hardware, const IicChassis& chassis) {
    IicStation station{hardware, chassis};
    start_up(station);
    Demo(station, chassis.menus);
}

}  // namespace crt
