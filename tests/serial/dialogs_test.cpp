/*
 * Runs the colour-store dialog on the bench and checks the highlighted choice, the bytes that
 * reach COM1 and the time at which the call returns.
 */
#include "serial/dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt {
namespace {

using bench::Bench;
using enum KeyWord;

const SerialChassis kChassis{.items{range127(" H-SIZE ", 0xE4)}, .baud = 1};

// No menu of comalign-a reaches its colour store; it is called here as a screen would call it.
TEST(ColorSave, StoresTheChosenSetAndWaitsHalfASecond) {
    Bench bench{"comalign-a"};
    nanoseconds returned{0};
    bench.start_with([&](const Hardware& hardware) {
        SerialStation station{hardware, kChassis};
        station.com.init_sio();
        colorsave(station, kColorStore);
        // Stays zero until colorsave returns, so the test reads it only after asserting that the
        // program has ended.
        returned = hardware.timer.now();
    });
    EXPECT_EQ(bench.cell({38, 17}).attribute, kWhiteOnRed);
    // Left from column 38 lands on column 52, so the choice wraps round.
    bench.press(Left);
    EXPECT_EQ(bench.cell({52, 17}).attribute, kWhiteOnRed);
    EXPECT_EQ(bench.cell({38, 17}).attribute, kBlackOnCyan);
    bench.com1.restart();
    const nanoseconds before = bench.timer.now();
    bench.press(Enter);
    ASSERT_TRUE(bench.ended());
    EXPECT_EQ(bench.com1.timeline(), "+10 FD +10 FD");
    // The two bytes take 10 ms each, and the wait makes up the other 500.
    EXPECT_EQ(returned - before, 520ms);
}

TEST(ColorSave, EscSendsNothingWithoutALink) {
    Bench bench{"comalign-a"};
    bench.start_with([&](const Hardware& hardware) {
        SerialStation station{hardware, kChassis};
        station.com.init_sio();
        colorsave(station, kColorStore);
    });
    bench.press(Esc);
    ASSERT_TRUE(bench.ended());
    EXPECT_TRUE(bench.com1.heard.empty());
}

}  // namespace
}  // namespace crt
