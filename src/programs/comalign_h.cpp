// comalign-h: a menu bar of three items and no pull-downs; its size screen stores nothing in the monitor.
#include "programs/catalog.h"
#include "serial/dialogs.h"
#include "variants/comalign-bh/six_bars.h"

namespace crt::programs {
namespace {

using enum Legend;
using namespace comalign_bh;

// The null on_enter goes with the empty save byte in the framing below: this chassis has no save
// command for the screen to send. Giving it one means changing both places, and the
// AdjustWithoutSave legend too.
void sipo_adj(SerialStation& station) {
    adjust(station, {.panel = six_bar_panel("<< SIZE & POSI ADJUSTMENT >>"), .on_enter = nullptr});
}

// The codes do not rise with the position in the list: H-SIZE comes first with 0xE4 and H-POSI
// second with 0xE3, so a code cannot be worked out from an index. The bar items are spaced by
// rule, at columns 5, 5 + 25 = 30 and 55.
const SerialChassis& comalign_h_chassis() {
    static const SerialChassis chassis{
        .items{
            range127(" H-SIZE ", 0xE4),
            range127(" H-POSI ", 0xE3),
            range127(" V-SIZE ", 0xE6),
            range127(" V-POSI ", 0xE5),
            range63(" S_PCC ", 0xE8),
            range63(" TRAPEZOID", 0xE7),
        },
        .framing{.save = std::nullopt},
        .baud = 0,
        .work_name{.longest = 14},
        .menus{
            .hot_keys = "flces",
            .spacing{.first_column = 5, .pitch = 25},
            .commands{
                {"  FOS ADJ. ", {AdjustWithoutSave}, sipo_adj},
                {"  COM PORT ", {Setting}, with(set_para, PortDialog{})},
                {"    EXIT   ", {Exit}, exit_main},
            },
        },
    };
    return chassis;
}

}  // namespace

void comalign_h(const Hardware& hardware) {
    run_serial_program(hardware, comalign_h_chassis());
}

}  // namespace crt::programs
