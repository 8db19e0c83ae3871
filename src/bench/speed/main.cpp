// crt-speed [runs]: what the programs add to the protocol's own pauses, on the real clock, beside the
// targets.
//
// The first four measures run a program on this machine's monotonic clock, with the simulated monitor on its
// ports and the real painter behind its screen. What a procedure asks of the clock is counted by running it
// once more on virtual time, where time passes exactly as long as it is asked to. The last two start a
// shipped program on a pseudo-terminal, in a scratch folder whose ports lead nowhere. Each measure runs so
// many times (5 unless told), and the median stands beside its target.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench.h"
#include "bench/sample_models.h"
#include "platform/linux/directory.h"
#include "platform/linux/monotonic_timer.h"
#include "platform/linux/painter.h"

namespace {

using namespace crt;
using namespace crt::bench;
using namespace std::chrono_literals;
using enum KeyWord;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A clock that counts what it is asked, the pauses slept through and the bus's busy waits, and how long they
// took.
class CountingTimer final : public Timer {
public:
    explicit CountingTimer(Timer& clock) : clock_(clock) {}

    nanoseconds now() const override { return clock_.now(); }
    void sleep_until(nanoseconds deadline) override {
        const nanoseconds began = clock_.now();
        slept += std::max(deadline - began, 0ns);
        clock_.sleep_until(deadline);
        in_sleeps += clock_.now() - began;
    }
    void spin(nanoseconds duration) override {
        const nanoseconds began = clock_.now();
        spun += duration;
        clock_.spin(duration);
        in_spins += clock_.now() - began;
    }

    nanoseconds slept{0};
    nanoseconds spun{0};
    nanoseconds in_sleeps{0};
    nanoseconds in_spins{0};

private:
    Timer& clock_;
};

// Context switches that the calling thread did not ask for: another thread took its processor.
long preemptions() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

// What the benchmark watches at the program's terminal since it last looked.
struct Moments {
    std::optional<nanoseconds> first_key;  // when the program took it
    nanoseconds last_look{0};              // for a key, with none waiting: the program is idle from then
    std::size_t painted = 0;               // bytes that the terminal painter sent
    long preempted_at_key = 0;
    long preempted = 0;  // from the first key to the last look
};

// Between the program and the bench's terminal: it paints every picture as a real terminal would, and notes
// the moments of the keys.
class WatchedTerminal final : public Terminal {
public:
    WatchedTerminal(Terminal& screen, const Timer& clock, Moments& moments)
        : screen_(screen), clock_(clock), moments_(moments) {
        painter_.start_over(kColumns, kRows);
    }

    int VideoMode() const override { return screen_.VideoMode(); }
    void show(const TextMemory& screen) override {
        moments_.painted += painter_.changes_to(screen).size();
        screen_.show(screen);
    }
    void bell() override { screen_.bell(); }
    KeyWord wait_for_key() override {
        look();
        return took(screen_.wait_for_key());
    }
    std::optional<KeyWord> poll_key() override {
        look();
        std::optional<KeyWord> key = screen_.poll_key();
        if (key) took(*key);
        return key;
    }

private:
    void look() {
        moments_.last_look = clock_.now();
        moments_.preempted = preemptions() - moments_.preempted_at_key;
    }
    KeyWord took(KeyWord key) {
        if (!moments_.first_key) {
            moments_.first_key = clock_.now();
            moments_.preempted_at_key = preemptions();
        }
        return key;
    }

    Terminal& screen_;
    const Timer& clock_;
    Moments& moments_;
    Painter painter_;
};

enum class Time { Real, Virtual };

// A program on the bench, on the clock of choice, with ports and a terminal that the benchmark watches.
struct Rig {
    Rig(std::string_view name, Time time)
        : clock(time == Time::Real ? std::unique_ptr<Timer>{std::make_unique<MonotonicTimer>()}
                                   : std::make_unique<VirtualTimer>()),
          bench{name} {
        const Program& program = *find_program(name);
        lay_out_bench(bench.disk, program);
        bench.start_with([this, &program](const Hardware& hardware) {
            WatchedTerminal terminal{hardware.terminal, timer, moments};
            program.run({terminal, timer, hardware.disk, {monitor, com1, com2}});
        });
    }

    // Starts counting, with the program idle.
    void forget() {
        moments = {};
        timer.slept = timer.spun = timer.in_sleeps = timer.in_spins = 0ns;
        monitor.frames.clear();
        com1.restart();
    }

    std::unique_ptr<Timer> clock;
    CountingTimer timer{*clock};
    IicMonitor monitor{timer};
    SerialRecorder com1{timer, "COM1"};
    SerialRecorder com2{timer, "COM2"};
    Moments moments;
    Bench bench;  // last, so that the program has ended before anything that it uses goes
};

[[noreturn]] void broken(const std::string& why) {
    std::cerr << "crt-speed: " << why << '\n';
    std::exit(2);
}

// From the first key to the program's being idle again.
struct Busy {
    nanoseconds elapsed{0};
    nanoseconds slept{0};  // asked for
    nanoseconds spun{0};   // asked for
    nanoseconds in_sleeps{0};
    nanoseconds in_spins{0};
    long preempted = 0;

    explicit Busy(const Rig& rig)
        : elapsed(rig.moments.last_look - rig.moments.first_key.value_or(rig.moments.last_look)),
          slept(rig.timer.slept),
          spun(rig.timer.spun),
          in_sleeps(rig.timer.in_sleeps),
          in_spins(rig.timer.in_spins),
          preempted(rig.moments.preempted) {}

    nanoseconds asked() const { return slept + spun; }
};

// iicalign-a's EDID write and read-back, from Enter on the menu item to the verdict.
Busy write_edid(Time time) {
    Rig rig{"iicalign-a", time};
    rig.bench.highlight("  EEPROM   ", " Write EDID ");
    rig.forget();
    rig.bench.press(Enter);
    if (rig.monitor.sent().size() != 10 || !rig.bench.find("EDID Write OK !!"))
        broken("the EDID write did not go as it should");
    return Busy{rig};
}

// comalign-a's FOS screen, with Right held down: the keys wait while each step goes out.
constexpr int kHeldSteps = 30;

Busy hold_right(Time time) {
    Rig rig{"comalign-a", time};
    rig.bench.choose(" HOLD / FOS", " FOS    ADJ");
    rig.forget();
    rig.bench.press(std::vector<KeyWord>(kHeldSteps, Right));
    if (rig.com1.heard.size() != 4 * kHeldSteps) broken("the held key did not send a message a step");
    return Busy{rig};
}

// iicalign-a's drive screen: each step of a bar, as the painter sends it, and how soon it goes on the bus.
struct BarStep {
    nanoseconds to_start;
    std::size_t painted;
};

std::vector<BarStep> bar_steps(int steps) {
    Rig rig{"iicalign-a", Time::Real};
    rig.bench.choose(" COLOR ADJ ", " DRIVE ADJ ").press(Enter);
    if (!rig.bench.find("<< DRIVE ADJUSTMENT >>")) broken("the drive screen did not open");
    std::vector<BarStep> seen;
    for (int step = 0; step < steps; ++step) {
        rig.forget();
        rig.bench.press(step % 2 == 0 ? Right : Left);
        if (rig.monitor.frames.empty() || !rig.moments.first_key) broken("a step of the bar sent nothing");
        seen.push_back({rig.monitor.frames.front().start - *rig.moments.first_key, rig.moments.painted});
    }
    return seen;
}

// A shipped program on a pseudo-terminal of 80x25 that is its controlling terminal, in a folder of its own.
class ShippedProgram {
public:
    ShippedProgram(const std::filesystem::path& program, const std::filesystem::path& folder) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) broken("no pseudo-terminal");
        const winsize size{.ws_row = kRows, .ws_col = kColumns};
        ioctl(master_, TIOCSWINSZ, &size);
        const std::string slave = ptsname(master_);
        pid_ = fork();
        if (pid_ == 0) {
            setsid();
            const int tty = open(slave.c_str(), O_RDWR);
            ioctl(tty, TIOCSCTTY, 0);
            for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(tty, stream);
            if (chdir(folder.c_str()) == 0) execl(program.c_str(), program.c_str(), nullptr);
            _exit(127);
        }
    }
    ShippedProgram(const ShippedProgram&) = delete;
    ShippedProgram& operator=(const ShippedProgram&) = delete;
    ~ShippedProgram() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        close(master_);
    }

    // Reads what the program paints until the text has come.
    bool await(std::string_view text) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (painted_.find(text) == std::string::npos) {
            if (!read_until(deadline)) return false;
        }
        painted_.clear();
        return true;
    }

    // Reads until the program has painted nothing for so long.
    bool quiet_for(std::chrono::milliseconds quiet) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (read_until(std::min(deadline, std::chrono::steady_clock::now() + quiet))) continue;
        return std::chrono::steady_clock::now() < deadline;
    }

    void type(std::string_view keys) const {
        if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) broken("no key");
    }

    // A figure of /proc/<pid>/status, such as "voluntary_ctxt_switches" or "VmHWM" (in kB).
    long status(std::string_view field) const {
        std::ifstream file{"/proc/" + std::to_string(pid_) + "/status"};
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with(field) && line[field.size()] == ':')
                return std::atol(line.c_str() + field.size() + 1);
        }
        broken("no " + std::string{field} + " for the program");
    }

private:
    static constexpr auto kPatience = 20s;

    // False when nothing more came before the deadline.
    bool read_until(std::chrono::steady_clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd output{.fd = master_, .events = POLLIN};
        if (left <= 0ms || poll(&output, 1, static_cast<int>(left.count())) <= 0) return false;
        std::array<char, 4096> bytes{};
        const ssize_t count = read(master_, bytes.data(), bytes.size());
        if (count <= 0) return false;
        painted_.append(bytes.data(), count);
        return true;
    }

    int master_ = -1;
    pid_t pid_ = -1;
    std::string painted_;
};

// A scratch folder whose LPT1, COM1 and COM2 lead nowhere, laid out as ./run lays out a program's folder.
class ScratchFolder {
public:
    explicit ScratchFolder(const Program& program) {
        std::string pattern = (std::filesystem::temp_directory_path() / "crt-speed-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) broken("no scratch folder");
        path_ = pattern;
        for (const char* port : {"LPT1", "COM1", "COM2"})
            std::filesystem::create_symlink("nowhere", path_ / port);
        SystemCalls system;
        Directory disk{system, path_};
        lay_out_bench(disk, program);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::filesystem::path shipped(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / name;
}

// A shipped program at its menu bar, then in a screen that the keys open.
struct IdleVisit {
    std::string_view program;
    std::string_view opens_screen;
    std::string_view screen_shows;
};

struct Idle {
    long wake_ups;
    double peak_at_bar;  // MiB
    double peak_in_screen;
};

constexpr auto kIdleTime = 3s;

// A missing port's notice stands for 2 s, after the menu bar is drawn; the program has started once its
// terminal has been quiet for longer than that.
constexpr auto kStartedWhenQuiet = 2500ms;

Idle idle(const IdleVisit& visit) {
    const std::string name{visit.program};
    const ScratchFolder folder{*find_program(visit.program)};
    ShippedProgram program{shipped(visit.program), folder.path()};
    if (!program.await("MENU Select :") || !program.quiet_for(kStartedWhenQuiet))
        broken(name + " never came to its menu bar");
    const long before = program.status("voluntary_ctxt_switches");
    std::this_thread::sleep_for(kIdleTime);
    const long wake_ups = program.status("voluntary_ctxt_switches") - before;
    const double at_bar = program.status("VmHWM") / 1024.0;
    program.type(visit.opens_screen);
    if (!program.await(visit.screen_shows) || !program.quiet_for(500ms))
        broken(name + " did not open a screen");
    return {wake_ups, at_bar, program.status("VmHWM") / 1024.0};
}

// The EDID editor of iicalign-a, and the first colour screen of comalign-a.
const std::array kIdleVisits{
    IdleVisit{"iicalign-a", "\x1B[C\x1B[C\x1B[C\r\x1B[B\r", "Save & Exit :"},
    IdleVisit{"comalign-a", "\x1B[C\x1B[C\r\r", "<< COLOR1 ADJUSTMENT >>"},
};

// The one-minute load average of this machine.
std::string load() {
    std::ifstream file{"/proc/loadavg"};
    std::string one_minute;
    file >> one_minute;
    return one_minute;
}

struct Spread {
    double median, least, most;
};

Spread spread(std::vector<double> values) {
    std::ranges::sort(values);
    return {values[values.size() / 2], values.front(), values.back()};
}

double ms(nanoseconds time) {
    return Milliseconds{time}.count();
}

// The measures beside their targets, row by row.
struct Table {
    Table() { std::printf("%-46s %-14s %-21s %s\n", "measure", "median", "least - most", "target"); }

    void row(std::string_view measure, Spread figures, std::string_view unit, std::string_view target,
             bool met) {
        std::printf("%-46.46s %9.3f %-4.4s %9.3f - %-9.3f %-8.8s %s\n", measure.data(), figures.median,
                    unit.data(), figures.least, figures.most, target.data(), met ? "met" : "MISSED");
        misses += met ? 0 : 1;
    }

    int misses = 0;
};

// Where the time beyond what was asked went, in the run of the median.
void account(std::string_view what, const Busy& asked, const Busy& run) {
    std::printf(
        "  %s: asked %.1f ms of pauses and %.1f ms of Delay units. The median run took %.1f ms:\n"
        "    the sleeps woke %.1f ms late, the busy waits ran %.1f ms over (the thread lost its processor"
        " %ld times),\n    and the program's own work took %.1f ms\n",
        what.data(), ms(asked.slept), ms(asked.spun), ms(run.elapsed), ms(run.in_sleeps - asked.slept),
        ms(run.in_spins - asked.spun), run.preempted, ms(run.elapsed - run.in_sleeps - run.in_spins));
}

// Runs so many times, on the real clock, and gives the runs in order of their elapsed time.
std::vector<Busy> runs_of(int runs, Busy (*measure)(Time)) {
    std::vector<Busy> seen;
    seen.reserve(runs);
    for (int run = 0; run < runs; ++run) seen.push_back(measure(Time::Real));
    std::ranges::sort(seen, {}, &Busy::elapsed);
    return seen;
}

Spread ratios(const std::vector<Busy>& runs, nanoseconds asked) {
    std::vector<double> ratios;
    ratios.reserve(runs.size());
    for (const Busy& run : runs) ratios.push_back(Milliseconds{run.elapsed} / asked);
    return spread(ratios);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("crt-speed: %d runs of each measure, on %u processors with a load average of %s\n\n", runs,
                std::thread::hardware_concurrency(), load().c_str());
    Table table;

    const Busy edid_asked = write_edid(Time::Virtual);
    const std::vector<Busy> edid = runs_of(runs, write_edid);
    const Spread edid_ratio = ratios(edid, edid_asked.asked());
    table.row("iicalign-a EDID write and read-back / asked", edid_ratio, "", "<= 1.05",
              edid_ratio.median <= 1.05);

    const Busy held_asked = hold_right(Time::Virtual);
    const std::vector<Busy> held = runs_of(runs, hold_right);
    const Spread held_ratio = ratios(held, held_asked.asked());
    table.row("comalign-a held Right, a step / its pauses", held_ratio, "", "<= 1.03",
              held_ratio.median <= 1.03);

    std::vector<double> to_start;
    std::vector<double> painted;
    for (int run = 0; run < runs; ++run) {
        for (const BarStep& step : bar_steps(10)) {
            to_start.push_back(ms(step.to_start));
            painted.push_back(static_cast<double>(step.painted));
        }
    }
    const Spread latency = spread(to_start);
    table.row("value key to start condition, drive screen", latency, "ms", "< 1 ms", latency.median < 1);
    const Spread bytes = spread(painted);
    table.row("bytes to the terminal, one step of a bar", bytes, "", "< 120", bytes.median < 120);

    std::vector<double> wake_ups;
    std::vector<double> at_bar;
    std::vector<double> in_screen;
    for (int run = 0; run < runs; ++run) {
        for (const IdleVisit& visit : kIdleVisits) {
            const Idle seen = idle(visit);
            wake_ups.push_back(static_cast<double>(seen.wake_ups));
            at_bar.push_back(seen.peak_at_bar);
            in_screen.push_back(seen.peak_in_screen);
        }
    }
    const Spread woken = spread(wake_ups);
    table.row("wake-ups in 3 s waiting for a key, menu bar", woken, "", "none", woken.most == 0);
    const Spread bar_peak = spread(at_bar);
    table.row("peak memory, shipped, at the menu bar", bar_peak, "MiB", "< 6 MiB", bar_peak.most < 6);
    const Spread screen_peak = spread(in_screen);
    table.row("peak memory, shipped, in a screen", screen_peak, "MiB", "< 6 MiB", screen_peak.most < 6);

    std::printf("\n");
    account("EDID transfer", edid_asked, edid[edid.size() / 2]);
    account("held Right, all " + std::to_string(kHeldSteps) + " steps", held_asked, held[held.size() / 2]);
    std::printf(
        "  the wake-ups and the memory are of iicalign-a and comalign-a, shipped, on a pseudo-terminal\n"
        "  load average %s at the end\n",
        load().c_str());
    return table.misses == 0 ? 0 : 1;
}
