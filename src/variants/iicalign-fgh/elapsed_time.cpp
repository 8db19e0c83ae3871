#include "variants/iicalign-fgh/elapsed_time.h"

#include <algorithm>
#include <array>

#include "iiclink/blocks.h"
#include "kit/dialog.h"
#include "kit/key.h"
#include "platform/text.h"
#include "screens/byte_table.h"

namespace crt::iicalign_fgh {
namespace {

constexpr Byte kCounterPage = 0xAE;
constexpr int kCounterSize = 4;
constexpr milliseconds kCounterPause = 100ms;
constexpr Rect kCommandArea{16, 5, 63, 20};

constexpr DialogText kClearQuestion{
    .frame{.outer{17, 12, 63, 19}, .inner{20, 14, 60, 16}, .cleared = kCommandArea},
    .title{{26, 12}, "<< Clear CDT Elapsed Time >>"},
    .question{{22, 15}, "Do you want to clear CDT Elapsed time?"},
    .hints{{{21, 18}, "'Y' Key : will Clear CDT Elapsed time !!"}},
};

// The four bytes in a column, each under its name. F10 writes them; Esc leaves without a question.
class CounterEditor final : public ByteTable {
public:
    CounterEditor(IicStation& station, const Counter& counter)
        : ByteTable(station, table_of(counter), {.question = {}}), station_(station), counter_(counter) {
        std::ranges::copy(counter.copy(station), work_.begin());
    }

protected:
    TableCell cell(int row, int) override { return work_.at(row); }

    void store() override {
        station_.link.wait_for_monitor();
        for (int index = 0; index < kCounterSize; ++index) {
            const Address place{kCounterPage, low_byte(counter_.offset + index)};
            station_.link.send(host_frame(Command::WriteMemory, place, Bytes{work_[index]}));
            station_.clock.delay(kCounterPause);
        }
        std::ranges::copy(work_, counter_.copy(station_).begin());
    }

private:
    static Table table_of(const Counter& counter) {
        return {
            .origin = one_based(28, 13),
            .widths{7, 4},
            .headers{{" Index ", "Data"}},
            .labels{"hr_High", "hr_low ", "  min  ", "  sec  "},
            .top_and_bottom = Edge::Stop,
            .echo = counter.echo,
        };
    }

    IicStation& station_;
    const Counter& counter_;
    std::array<Byte, kCounterSize> work_{};
};

}  // namespace

void clr_elapsedtime(IicStation& station, const Counter& counter) {
    Dialog dialog{station, kClearQuestion};
    if (!dialog.confirmed()) return;
    station.link.wait_for_monitor();
    station.link.send(host_frame(Command::ClearElapsedTime, {0x00, 0x00}));
    station.clock.delay(kCounterPause);
    std::ranges::fill(counter.copy(station), 0);
}

void read_elpased(IicStation& station, const Counter& counter) {
    station.link.wait_for_monitor();
    const ReadPlan plan{.blocks{counter.read_from}, .block_size = counter.read_size, .closing_stops = 1};
    const Bytes reply = read_memory(station.link, plan).bytes;
    const std::span<Byte> copy = counter.copy(station);
    std::ranges::copy_n(reply.begin() + (counter.offset - counter.read_from.low), kCounterSize, copy.begin());

    Console& console = station.console;
    const ClearOnExit area{console, {1, 5, 77, 22}};
    box(console, kWhiteOnBlue, {22, 12, 54, 16});
    print(console, {{25, 12}, "<< Read CDT Elapsed Time >>"}, kDialogTitle);
    console.print({27, 14}, kWhiteOnBlue, "hr:      min:    sec:  ");
    constexpr std::array kPlaces{30, 32, 40, 48};  // the hours read as four digits
    for (int index = 0; index < kCounterSize; ++index) {
        console.print({kPlaces[index], 14}, kYellowOnBlue, hex(copy[index]));
    }
    await_one_of(station.keyboard, {Key::Esc});
}

void write_elapsed(IicStation& station, const Counter& counter) {
    const ClearOnExit area{station.console, kCommandArea};
    CounterEditor editor{station, counter};
    editor.draw_values();
    editor.run();
}

}  // namespace crt::iicalign_fgh
