/*
 * Runs one program on a thread of its own and lets a test act between its turns. The test's thread
 * hands keys, or an empty turn, to the terminal and blocks there until the program waits for input
 * again or has ended, so the two threads take turns at the shared disk, timer and monitor. What
 * the program throws is caught on its own thread and becomes an outcome; an unexpected exception
 * is also kept and rethrown to the test after the handover.
 */
#include "bench/bench.h"

#include <algorithm>
#include <stdexcept>

#include "bench/sample_monitors.h"
#include "platform/pc.h"

namespace crt::bench {
namespace {

constexpr Attribute kBarHighlight = blinking(kWhiteOnGreen);
constexpr Attribute kPullDownHighlight = blinking(kWhiteOnMagenta);

const Program& program_called(std::string_view name) {
    const Program* program = find_program(name);
    if (program == nullptr) throw std::invalid_argument{"No program is called " + std::string{name}};
    return *program;
}

}  // namespace

Bench::Bench(std::string_view program_name) : program_(program_called(program_name)) {
    fit_sample_monitor(monitor, program_name);
    // An empty poll normally gives the turn back to the test. During run_for it does so only once
    // the virtual time has reached run_until_, so until then the program polls on.
    terminal.pauses_on_empty_poll = [this] { return !run_until_ || timer.now() >= *run_until_; };
}

Bench& Bench::with_sample_model() {
    lay_out_sample_model(disk, layout());
    return *this;
}

const Layout& Bench::layout() const {
    if (program_.layout == nullptr) throw std::logic_error{"A serial program has no model record"};
    return *program_.layout;
}

SFD Bench::model(std::string_view file) const {
    SFD record{layout()};
    const std::string bytes = this->file(file);
    // The shorter of the two sizes counts: a short file leaves the rest of the record as
    // constructed, and a long one is cut.
    std::copy_n(bytes.begin(), std::min(bytes.size(), record.bytes().size()), record.bytes().begin());
    return record;
}

Bench& Bench::edit_model(const std::function<void(SFD&)>& change, std::string_view file) {
    SFD record = model(file);
    change(record);
    // put bypasses the program's write, so the change neither counts as a write nor meets a
    // failure set with fail_write.
    disk.put(file, {reinterpret_cast<const char*>(record.bytes().data()), record.bytes().size()});
    return *this;
}

Bench::~Bench() {
    // Closing comes first, because join would otherwise wait for a program that is itself waiting
    // for a key; the closed terminal throws BenchClosed into it.
    terminal.close();
    if (thread_.joinable()) thread_.join();
}

Bench& Bench::call(std::function<void(IicStation&)> routine) {
    if (program_.chassis == nullptr)
        throw std::logic_error{"The program has no chassis to call a routine on"};
    routine_ = std::move(routine);
    return start();
}

void Bench::run_program() {
    try {
        if (routine_) {
            IicStation station{hardware(), program_.chassis()};
            station.model.model_set();
            routine_(station);
            terminal.show(station.console.screen());  // as the routine leaves it
        } else if (instead_) {
            instead_(hardware());
        } else {
            program_.run(hardware());
        }
        outcome_ = 0;
    } catch (const ProgramExit& exit) {
        outcome_ = exit.code;
    } catch (const Stalled&) {
        outcome_ = -1;
    } catch (const BenchClosed&) {
        outcome_ = -2;
    } catch (...) {
        failure_ = std::current_exception();
        outcome_ = -3;
    }
    // This comes last because it wakes the test's thread, which may then read outcome_ and
    // failure_.
    terminal.program_ended();
}

Bench& Bench::start_with(std::function<void(const Hardware&)> procedure) {
    instead_ = std::move(procedure);
    return start();
}

Bench& Bench::start() {
    // The thread stays joinable after the program has ended, so a bench runs its program once and
    // later calls pass through.
    if (!thread_.joinable()) {
        thread_ = std::thread{[this] { run_program(); }};
        terminal.give({});
        rethrow_failure();
    }
    return *this;
}

void Bench::rethrow_failure() {
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

Bench& Bench::press(std::initializer_list<Press> keys) {
    std::vector<KeyWord> words;
    for (const Press& key : keys) words.push_back(key.key());
    return press(words);
}

Bench& Bench::press(const std::vector<KeyWord>& keys) {
    start();
    timer.restart_patience();
    terminal.give(keys);
    rethrow_failure();
    return *this;
}

Bench& Bench::type(std::string_view text) {
    // Each character is a turn of its own: the program has taken one before the next arrives.
    for (const char character : text) press(character);
    return *this;
}

Bench& Bench::run_for(nanoseconds time) {
    start();
    // start() has already brought the program to its first wait, so the time counts from there. A
    // program blocked in wait_for_key hands the empty turn straight back, however long the time.
    run_until_ = timer.now() + time;
    timer.restart_patience();
    terminal.give({});
    run_until_.reset();
    rethrow_failure();
    return *this;
}

std::string Bench::row(int y) const {
    const TextMemory screen = terminal.shown();
    std::string text;
    for (const Cell& cell : screen.rows.at(y)) text += cell.glyph;
    return text;
}

std::optional<int> Bench::bar_highlight() const {
    for (int x = 0; x < kColumns; ++x) {
        if (cell({x, kMenuBarRow}).attribute == kBarHighlight) return x;
    }
    return std::nullopt;
}

std::optional<Point> Bench::pull_down_highlight() const {
    for (int y = kMenuBarRow + 1; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            if (cell({x, y}).attribute == kPullDownHighlight) return Point{x, y};
        }
    }
    return std::nullopt;
}

std::optional<Point> Bench::find(std::string_view text) const {
    for (int y = 0; y < kRows; ++y) {
        const std::size_t x = row(y).find(text);
        if (x != std::string::npos) return Point{static_cast<int>(x), y};
    }
    return std::nullopt;
}

Bench& Bench::choose(std::string_view bar_item, std::string_view item) {
    return highlight(bar_item, item).press(KeyWord::Enter);
}

Bench& Bench::highlight(std::string_view bar_item, std::string_view item) {
    start();
    press(KeyWord::Esc);
    const std::size_t column = row(kMenuBarRow).find(bar_item);
    if (column == std::string::npos) throw std::invalid_argument{"No bar item " + std::string{bar_item}};
    const Point on_bar{static_cast<int>(column), kMenuBarRow};
    // Right is pressed at most 13 times, for tries 0 to 12, before the search gives up.
    for (int tries = 0; cell(on_bar).attribute != kBarHighlight; ++tries) {
        if (tries > 12) throw std::logic_error{"The bar does not reach " + std::string{bar_item}};
        press(KeyWord::Right);
    }
    press(KeyWord::Enter);

    std::optional<Point> place;
    for (int y = kMenuBarRow + 2; y < kRows && !place; ++y) {
        const std::size_t x = row(y).find(item);
        if (x != std::string::npos) place = Point{static_cast<int>(x), y};
    }
    if (!place) throw std::invalid_argument{"No menu item " + std::string{item}};
    for (int tries = 0; cell(*place).attribute != kPullDownHighlight; ++tries) {
        if (tries > 40) throw std::logic_error{"The pull-down does not reach " + std::string{item}};
        press(KeyWord::Down);
    }
    return *this;
}

std::vector<std::string> Bench::frames_after(std::initializer_list<Press> keys) {
    // Cleared before the keys go in, while the program waits. If it has not started yet, press
    // starts it, and the frames of its start count too.
    monitor.frames.clear();
    press(keys);
    return frames();
}

std::vector<milliseconds> Bench::gaps() const {
    std::vector<nanoseconds> starts;
    for (const IicFrame& frame : monitor.frames) {
        if (frame.bytes.size() > 1) starts.push_back(frame.start);
    }
    std::vector<milliseconds> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // Rounded down, so 39.9 ms gives 39; n frames give n - 1 gaps, and the time of an
        // address-only frame falls into the gap around it.
        gaps.push_back(std::chrono::floor<milliseconds>(starts[i] - starts[i - 1]));
    }
    return gaps;
}

std::string Bench::file(std::string_view name) const {
    const std::optional<std::string> contents = disk.contents(name);
    if (!contents) throw std::invalid_argument{"No file " + std::string{name}};
    return *contents;
}

int Bench::exit_code() const {
    if (!outcome_) throw std::logic_error{"The program is still running"};
    return *outcome_;
}

}  // namespace crt::bench
