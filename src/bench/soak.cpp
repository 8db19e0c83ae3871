/*
 * Drives a program with random keys, run after run, until the wanted number has been given. One
 * Dice supplies the starting files, the keys and the faults. The first run starts from files laid
 * out at random, and each later run from what the run before left on its disk, so damage done in
 * one run is met again in the next. Every run has a new Bench, and its stalls and badly named
 * files are added to one report.
 */
#include "bench/soak.h"

#include <array>
#include <memory>
#include <random>

#include "bench/bench.h"
#include "kit/work_file.h"
#include "platform/disk.h"

namespace crt::bench {
namespace {

using enum KeyWord;

// Keys are counted by whole turns, so a run can go past the number asked for: 30 keys asked for
// become 50.
constexpr int kKeysPerTurn = 25;

// All chance comes from one seeded engine, so an added, dropped or reordered draw changes
// everything that follows it for the same seed.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    // Gives 0 to count - 1, so count must be at least 1.
    int below(int count) { return std::uniform_int_distribution<int>{0, count - 1}(engine_); }
    bool one_in(int count) { return below(count) == 0; }

    std::string bytes(int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += static_cast<char>(below(256));
        return text;
    }

    std::string hex_words(int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            // About one word in thirty is not hexadecimal, so that the reader of the file meets
            // bad input among good.
            text += one_in(30) ? "zz" : formatted_hex(below(256));
            text += one_in(10) ? "\r\n" : " ";
        }
        return text;
    }

private:
    static std::string formatted_hex(int value) {
        // The value must be within 0 to 255: 0xA7 gives the digits at 10 and 7, "A7".
        constexpr std::string_view kDigits = "0123456789ABCDEF";
        return {kDigits[value >> 4], kDigits[value & 15]};
    }

    std::mt19937 engine_;
};

// Mostly the keys that the screens know, now and then any other.
KeyWord any_key(Dice& dice) {
    // A key listed twice comes twice as often; the arrows and Esc are.
    constexpr std::array kKnown{Up,
                                Down,
                                Left,
                                Right,
                                Up,
                                Down,
                                Left,
                                Right,
                                Enter,
                                Esc,
                                Esc,
                                F10,
                                F9,
                                Tab,
                                Home,
                                End,
                                PgUp,
                                PgDn,
                                Space,
                                Backspace,
                                F1,
                                F5,
                                printing_key('y'),
                                printing_key('n'),
                                printing_key('Y'),
                                printing_key('0'),
                                printing_key('1'),
                                printing_key('2'),
                                printing_key('3'),
                                printing_key('a'),
                                printing_key('A'),
                                printing_key('F'),
                                printing_key('-'),
                                printing_key('.')};
    // Reaches from 0x20 to 0x7E, the printable ASCII characters.
    if (dice.one_in(8)) return printing_key(static_cast<char>(0x20 + dice.below(0x5F)));
    return kKnown[dice.below(static_cast<int>(kKnown.size()))];
}

void lay_out_files(Dice& dice, const Program& program, MemoryDisk& disk) {
    // The default takes 5, 6 and 7, so three layouts in eight have an ordinary work file.
    switch (dice.below(8)) {
        case 0: break;  // no work file
        case 1: disk.put(kWorkFile, ""); break;
        case 2: disk.put(kWorkFile, "../OUTSIDE.DAT"); break;
        case 3: disk.put(kWorkFile, std::string(40, 'W') + ".DAT"); break;
        case 4: disk.put(kWorkFile, dice.bytes(dice.below(30))); break;
        default: disk.put(kWorkFile, "BENCH.DAT");
    }
    if (program.layout != nullptr) {
        const int size = program.layout->size;
        switch (dice.below(6)) {
            case 0: disk.put("BENCH.SFD", ""); break;
            // Shorter than a record by at least one byte; the next case is longer by 1 to 600, and
            // the one after has the right size but random contents.
            case 1: disk.put("BENCH.SFD", dice.bytes(dice.below(size))); break;
            case 2: disk.put("BENCH.SFD", dice.bytes(size + 1 + dice.below(600))); break;
            case 3: disk.put("BENCH.SFD", dice.bytes(size)); break;
            // This writes a work file as well, in place of the one chosen above.
            default: lay_out_sample_model(disk, *program.layout);
        }
        if (dice.one_in(3)) disk.put("OTHER.SFD", dice.bytes(dice.below(2 * size)));
    }
    for (const char* download : {"BENCH.EDD", "BENCH.2AB"}) {
        switch (dice.below(4)) {
            case 0: break;
            case 1: disk.put(download, ""); break;
            case 2: disk.put(download, dice.hex_words(dice.below(200))); break;
            default: disk.put(download, dice.hex_words(128) + "$"); break;
        }
    }
    // Counted from the writes already made, so the failure falls on one of the next five and not
    // on the laying out above, which would throw.
    if (dice.one_in(10)) disk.fail_write(disk.writes() + 1 + dice.below(5), dice.one_in(2));
}

// Called before each turn of keys. The monitor goes away for less than three seconds of the
// bench's time, and a broken port can be mended by a later call.
void unsettle(Dice& dice, Bench& bench) {
    if (dice.one_in(40))
        bench.monitor.absent_until = bench.timer.now() + std::chrono::milliseconds{dice.below(3000)};
    if (dice.one_in(200)) bench.com1.broken = !bench.com1.broken;
}

}  // namespace

SoakReport soak(const Program& program, std::uint32_t seed, long keys) {
    Dice dice{seed};
    SoakReport report;
    std::map<std::string, std::string> files;
    while (report.keys < keys) {
        Bench bench{program.name};
        if (report.runs == 0) {
            lay_out_files(dice, program, bench.disk);
        } else {
            for (const auto& [name, contents] : files) bench.disk.put(name, contents);
        }
        if (dice.one_in(4)) {
            // The dice are held by reference, which works because they are declared before the
            // loop and outlive every bench.
            bench.monitor.refuses = [&dice](const IicFrame&, int) { return dice.one_in(300); };
        }
        ++report.runs;
        bench.start();
        while (!bench.ended() && report.keys < keys) {
            unsettle(dice, bench);
            std::vector<KeyWord> turn;
            turn.reserve(kKeysPerTurn);
            for (int i = 0; i < kKeysPerTurn; ++i) turn.push_back(any_key(dice));
            bench.press(turn);
            // The whole turn counts, even if the program ended partway through it.
            report.keys += kKeysPerTurn;
        }
        // A run that is cut off because the keys ran out has not ended, and is no stall.
        if (bench.ended() && bench.exit_code() == -1) ++report.stalls;
        // Copied out before the bench goes at the end of this pass, for the next run to start
        // from.
        files = bench.disk.files();
        for (const auto& [name, contents] : files) {
            if (!is_plain_name(name)) report.stray_files.push_back(name);
        }
    }
    return report;
}

}  // namespace crt::bench
