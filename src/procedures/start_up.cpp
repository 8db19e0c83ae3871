#include "procedures/start_up.h"

namespace crt {
namespace {

// The program goes on without the port: the model files can still be edited.
void port_chk(IicStation& station) {
    if (station.lines.present()) return;
    station.console.print_plain({0, 1}, "Sorry, LPT1 not installed!");
    station.clock.delay(Pc::kNoticeTime);
}

}  // namespace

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
