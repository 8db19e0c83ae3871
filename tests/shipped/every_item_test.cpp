// Every menu item of every program as it ships: the built program, started afresh for each item on a
// pseudo-terminal as a technician starts it, with a model in its folder, LPT1 leading nowhere and the serial
// ports to pseudo-terminals that only listen. The same keys on the bench, with nothing at LPT1 either, say
// what the item shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench.h"
#include "kit/work_file.h"
#include "support/program_parameters.h"
#include "support/pseudo_terminal.h"
#include "support/scratch_directory.h"

namespace crt::bench {
namespace {

using namespace std::chrono_literals;
using enum KeyWord;

const std::filesystem::path kPrograms{CRT_PROGRAMS};

// How long an item may take to show its screen or its question. The bench takes what the item draws in half
// of it, and leaves the other half to the program's own work.
constexpr auto kPromptness = 1s;
constexpr auto kBenchPatience = 500ms;

// Programs that run at once for the items of one; each IIC program shows the missing port's notice for two
// seconds before its menus.
constexpr int kAtOnce = 8;

// An item, by the keys that reach it from the menus as the program first shows them.
struct Item {
    std::string name;
    int steps_right = 0;            // along the bar
    std::optional<int> steps_down;  // in its pull-down; nothing for a bar item that runs by itself
};

std::vector<KeyWord> keys_to(const Item& item) {
    std::vector<KeyWord> keys(item.steps_right, Right);
    if (item.steps_down) {
        keys.push_back(Enter);
        keys.insert(keys.end(), *item.steps_down, Down);
    }
    return keys;
}

// The keys as a terminal sends them.
std::string typed(const std::vector<KeyWord>& keys) {
    std::string bytes;
    for (const KeyWord key : keys) {
        switch (key) {
            case Right: bytes += "\x1B[C"; break;
            case Down: bytes += "\x1B[B"; break;
            case Enter: bytes += "\r"; break;
            default: throw std::logic_error{"No sequence for the key"};
        }
    }
    return bytes;
}

// Starts the program as the shipped one finds itself: nothing at LPT1, a line on COM1 and COM2 that only
// listens, and the sample model named by the work file, or the work file alone for a serial program.
void start_as_shipped(Bench& bench, const Program& program) {
    bench.monitor.wiring = IicMonitor::Wiring::NoPort;
    if (program.layout != nullptr) {
        bench.with_sample_model();
    } else {
        bench.disk.put(kWorkFile, "BENCH.DAT");
    }
    bench.start();
}

std::string trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The highlighted text from there on.
std::string highlighted(const Bench& bench, Point from) {
    std::string text;
    for (Point at = from; at.x < kColumns && bench.cell(at).attribute == bench.cell(from).attribute;
         at = at.right(1)) {
        text += bench.cell(at).glyph;
    }
    return trimmed(text);
}

std::vector<Item> menu_items(const Program& program) {
    std::vector<int> bar;
    Bench along_the_bar{program.name};
    start_as_shipped(along_the_bar, program);
    for (std::optional<int> column = along_the_bar.bar_highlight();
         column && std::ranges::count(bar, *column) == 0; column = along_the_bar.bar_highlight()) {
        bar.push_back(*column);
        along_the_bar.press(Right);
    }

    std::vector<Item> items;
    for (int right = 0; right < static_cast<int>(bar.size()); ++right) {
        Bench bench{program.name};
        start_as_shipped(bench, program);
        bench.press(std::vector<KeyWord>(right, Right));
        const std::string bar_item = highlighted(bench, {bar[right], Bench::kMenuBarRow});
        bench.press(Enter);
        std::vector<Point> seen;
        for (std::optional<Point> item = bench.pull_down_highlight();
             item && std::ranges::count(seen, *item) == 0; item = bench.pull_down_highlight()) {
            items.push_back({.name = bar_item + " > " + highlighted(bench, *item),
                             .steps_right = right,
                             .steps_down = static_cast<int>(seen.size())});
            seen.push_back(*item);
            bench.press(Down);
        }
        if (seen.empty()) items.push_back({.name = bar_item, .steps_right = right});
    }
    return items;
}

bool is_plain(char glyph) {
    return glyph >= ' ' && glyph <= '~';
}

// The texts in plain ASCII that stand where they did not before, each a run of cells without two spaces in a
// row: what a terminal shows the same, whatever it makes of code page 437.
std::vector<std::string> new_texts(const TextMemory& before, const TextMemory& after) {
    std::vector<std::string> texts;
    for (int y = 0; y < kRows; ++y) {
        const auto& row = after.rows[y];
        for (int x = 0; x < kColumns; ++x) {
            if (row[x].glyph == ' ' || !is_plain(row[x].glyph)) continue;
            std::string text;
            bool changed = false;
            for (; x < kColumns && is_plain(row[x].glyph); ++x) {
                if (row[x].glyph == ' ' && (x + 1 == kColumns || row[x + 1].glyph == ' ')) break;
                text += row[x].glyph;
                changed = changed || before.rows[y][x].glyph != row[x].glyph;
            }
            if (changed) texts.push_back(trimmed(text));
        }
    }
    return texts;
}

// What the bench shows of the same keys: the menus when the program first waits for a key, and what the
// item adds to them before it waits for the next, or within the bench's patience while it waits for the
// monitor.
struct OnTheBench {
    std::map<std::string, std::string> files;
    std::vector<std::string> menus;
    std::vector<std::string> item;
};

OnTheBench on_the_bench(const Program& program, const Item& item) {
    Bench bench{program.name};
    start_as_shipped(bench, program);
    OnTheBench shown{.files = bench.disk.files(), .menus = new_texts({}, bench.terminal.shown())};
    bench.timer.patience = kBenchPatience;
    bench.press(keys_to(item));
    const TextMemory before = bench.terminal.shown();
    bench.press(Enter);
    shown.item = new_texts(before, bench.terminal.shown());
    return shown;
}

std::string screen_of(const PseudoTerminal& tty) {
    std::string rows;
    for (int y = 0; y < kRows; ++y) rows += '\n' + trimmed(tty.row(y));
    return rows;
}

// How the program has ended, and what it said on its way out; nothing while it runs.
std::string end_of(PseudoTerminal& tty) {
    const std::optional<int> status = tty.status();
    if (!status) return {};
    return "the program ends with " +
           (WIFEXITED(*status) ? "code " + std::to_string(WEXITSTATUS(*status))
                               : "signal " + std::to_string(WTERMSIG(*status))) +
           ", and its standard error says:\n" + tty.errors();
}

// What goes wrong when the shipped program runs the item; nothing when all is well.
std::string fault_of(const Program& program, const Item& item) {
    const OnTheBench expected = on_the_bench(program, item);
    ScratchDirectory here;
    for (const auto& [name, contents] : expected.files) here.put(name, contents);

    // Serial lines that nobody reads, and no parallel port.
    const PseudoTerminal com1{80, 25};
    const PseudoTerminal com2{80, 25};
    const bool serial = program.layout == nullptr;
    std::filesystem::create_symlink("nowhere", here / "LPT1");
    std::filesystem::create_symlink(serial ? com1.device() : "nowhere", here / "COM1");
    std::filesystem::create_symlink(serial ? com2.device() : "nowhere", here / "COM2");

    PseudoTerminal tty{80, 25};
    tty.start(kPrograms / program.name, here.path());
    for (const std::string& text : expected.menus) {
        if (!tty.await_shown(text)) {
            const std::string end = end_of(tty);
            return "the menus never show \"" + text + "\"" +
                   (end.empty() ? ":" + screen_of(tty) : "; " + end);
        }
    }
    tty.type(typed(keys_to(item)) + typed({Enter}));

    const auto deadline = PseudoTerminal::Clock::now() + kPromptness;
    std::string missing;
    for (const std::string& text : expected.item) {
        if (!tty.await_shown(text, deadline)) missing += " \"" + text + '"';
    }
    tty.read_until(deadline);
    if (std::string end = end_of(tty); !end.empty()) return end;
    if (const std::string errors = tty.errors(); !errors.empty())
        return "its standard error says:\n" + errors;
    if (!missing.empty()) return "within a second it does not show" + missing + ", but:" + screen_of(tty);
    return {};
}

class EveryShippedItem : public ::testing::TestWithParam<Program> {};

TEST_P(EveryShippedItem, ShowsItsScreenOrQuestionAndRunsOn) {
    const std::vector<Item> items = menu_items(GetParam());
    ASSERT_GT(items.size(), 1u);

    std::vector<std::string> faults(items.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    workers.reserve(kAtOnce);
    for (int worker = 0; worker < kAtOnce; ++worker) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < items.size(); i = next++) {
                try {
                    faults[i] = fault_of(GetParam(), items[i]);
                } catch (const std::exception& error) {
                    faults[i] = std::string{"on the bench: "} + error.what();
                }
            }
        });
    }
    workers.clear();

    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!faults[i].empty())
            ADD_FAILURE() << GetParam().name << ", " << items[i].name << ": " << faults[i];
    }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, EveryShippedItem, ::testing::ValuesIn(all_programs()), name_of);

}  // namespace
}  // namespace crt::bench
