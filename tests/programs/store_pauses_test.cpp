#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

using enum KeyWord;

// From the start of the last frame to the moment the program waits for a key again: the frame itself (a few
// milliseconds at most on the slow bus), then the waits that follow it.
milliseconds after_last_frame(const Bench& bench) {
    return std::chrono::duration_cast<milliseconds>(bench.timer.now() - bench.monitor.frames.back().start);
}

struct StoreCase {
    std::string_view program;
    std::string_view bar_item;
    std::string_view item;
    std::vector<Press> to_the_store;
    milliseconds waits;  // 5 ms after each set-feature frame, and the store's own pause
};

TEST(StorePauses, AreThoseOfEachScreen) {
    const std::vector<StoreCase> cases{
        {"iicalign-b", " DIST. ADJ ", " FOS.  ADJ ", {Enter, Enter}, 5ms + 150ms},
        {"iicalign-b", " DIST. ADJ ", "  BALANCE  ", {Enter}, 5ms + 150ms},
        {"iicalign-b", " DIST. ADJ ", " TILT&MISC1", {Enter}, 5ms + 150ms},
        {"iicalign-b", " DIST. ADJ ", " MISCELLA2 ", {Enter}, 5ms + 150ms},
        {"iicalign-b", " DIST. ADJ ", " SIZE  MAX ", {Enter}, 50ms + 150ms},  // after the last read-back
        {"iicalign-b", " COLOR ADJ ", " DRIVE ADJ ", {Enter, Enter}, 5ms + 200ms},
        {"iicalign-b", " COLOR ADJ ", " BIAS  ADJ ", {Enter, Enter}, 5ms + 150ms},
        {"iicalign-b", " COLOR ADJ ", " LUMINANCE ", {Enter}, 5ms + 150ms},
        {"iicalign-c", " DIST. ADJ ", " FOS.  ADJ ", {Enter, Enter}, 5ms + 150ms},
        {"iicalign-c", " DIST. ADJ ", "  BALANCE  ", {Enter}, 5ms + 150ms},
        {"iicalign-c", " DIST. ADJ ", " TILT & SND", {Enter}, 5ms + 150ms},
        {"iicalign-c", " COLOR ADJ ", " DRIVE ADJ ", {Enter, Enter}, 5ms + 200ms},
        {"iicalign-c", " COLOR ADJ ", " BIAS  ADJ ", {Enter, Enter}, 5ms + 150ms},
        {"iicalign-c", " COLOR ADJ ", " LUMINANCE ", {Enter}, 5ms + 150ms},
        {"iicalign-d", " DIST. ADJ ", " FOS.  ADJ ", {Enter, Enter}, 5ms + 150ms},
        {"iicalign-d", " DIST. ADJ ", "   TILT    ", {Enter}, 5ms + 150ms},
        {"iicalign-d", " COLOR ADJ ", " LUMINANCE ", {Enter}, 5ms + 150ms},
    };
    for (const StoreCase& screen : cases) {
        Bench bench{screen.program};
        bench.with_sample_model().choose(screen.bar_item, screen.item);
        for (const Press& key : screen.to_the_store) bench.press(key);
        EXPECT_GE(after_last_frame(bench), screen.waits) << screen.program << screen.item;
        EXPECT_LT(after_last_frame(bench), screen.waits + 4ms) << screen.program << screen.item;
    }
}

}  // namespace
}  // namespace crt::bench
