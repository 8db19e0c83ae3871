// A program on the bench: the simulated monitor on its ports, its disk in memory, time that passes only when
// it waits, and a test at the keyboard.
#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "bench/iic_monitor.h"
#include "bench/memory_disk.h"
#include "bench/memory_terminal.h"
#include "bench/sample_models.h"
#include "bench/serial_recorder.h"
#include "bench/virtual_timer.h"
#include "programs/catalog.h"
#include "screens/iic_station.h"

namespace crt::bench {

// A key word, or a printing character.
class Press {
public:
    Press(KeyWord key) : key_(key) {}                         // NOLINT(*-explicit-*): keys read as keys
    Press(char character) : key_(printing_key(character)) {}  // NOLINT(*-explicit-*)
    KeyWord key() const { return key_; }

private:
    KeyWord key_;
};

class Bench {
public:
    // The program starts at the first key, so that a test can first lay out the disk and the monitor.
    explicit Bench(std::string_view program_name);
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;
    ~Bench();

    Hardware hardware() { return {terminal, timer, disk, {monitor, com1, com2}}; }

    // The sample model in the program's layout, named by the work file.
    Bench& with_sample_model();

    // The record of a model file, in the program's layout; and a change to it before the program starts.
    SFD model(std::string_view file = "BENCH.SFD") const;
    Bench& edit_model(const std::function<void(SFD&)>& change, std::string_view file = "BENCH.SFD");

    // In place of the program: one of its routines, on a station of its chassis that has loaded the current
    // model. It starts as the program would, and it has ended when the routine returns.
    Bench& call(std::function<void(IicStation&)> routine);

    // Each returns once the program waits for the next key, or has ended.
    Bench& start();

    // Runs this on the program's thread instead of the program: a procedure on a station of the test's own.
    Bench& start_with(std::function<void(const Hardware&)> procedure);
    Bench& press(std::initializer_list<Press> keys);
    Bench& press(const std::vector<KeyWord>& keys);
    template <class... Keys>
    Bench& press(Keys... keys) {
        return press({Press{keys}...});
    }
    Bench& type(std::string_view text);

    // From wherever the menus are: the pull-down of the bar item, then its item.
    Bench& choose(std::string_view bar_item, std::string_view item);

    // As far as choose goes without Enter on the item: the item stands highlighted in its pull-down.
    Bench& highlight(std::string_view bar_item, std::string_view item);

    // Lets a screen that looks for keys run on for so long before the test takes its turn again.
    Bench& run_for(nanoseconds time);

    // Where the menus stand highlighted: the column of the bar item, and the item of the open pull-down;
    // nothing while there is none.
    static constexpr int kMenuBarRow = 2;
    std::optional<int> bar_highlight() const;
    std::optional<Point> pull_down_highlight() const;

    // What the operator sees.
    std::string row(int y) const;
    Cell cell(Point at) const { return terminal.shown()[at]; }
    // Where a text stands on the screen, searched from the top.
    std::optional<Point> find(std::string_view text) const;

    // The frames with more than an address, as text.
    std::vector<std::string> frames() const { return monitor.texts(); }
    // The frames that these keys bring about, from the moment they are pressed.
    std::vector<std::string> frames_after(std::initializer_list<Press> keys);
    // From the start of each frame that carries more than its address to the start of the next.
    std::vector<milliseconds> gaps() const;
    std::string file(std::string_view name) const;

    bool ended() const { return outcome_.has_value(); }
    // The exit code, once the program has ended; -1 when it waited without end.
    int exit_code() const;

    VirtualTimer timer;
    MemoryTerminal terminal;
    MemoryDisk disk;
    IicMonitor monitor{timer};
    SerialRecorder com1{timer, "COM1"};
    SerialRecorder com2{timer, "COM2"};

private:
    const Layout& layout() const;
    void run_program();
    void rethrow_failure();

    const Program& program_;
    std::function<void(IicStation&)> routine_;
    std::function<void(const Hardware&)> instead_;
    std::optional<nanoseconds> run_until_;
    std::optional<int> outcome_;
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace crt::bench
