/*
 * Checks that a pause lasts as long as asked, first on a virtual timer with exact times, then on
 * the real monotonic one, where only a lower bound can hold because the system may wake the
 * program late.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "bench/virtual_timer.h"
#include "platform/linux/monotonic_timer.h"

namespace crt {
namespace {

TEST(Clock, APauseCountsFromTheCallAndShowsTheScreenInsideIt) {
    bench::VirtualTimer timer;
    int shown = 0;
    Clock clock{timer, [&] {
                    ++shown;
                    timer.spin(3ms);  // painting takes time of its own
                }};
    clock.delay(50ms);
    // The 3 ms of painting are part of the 50; added to them they would make 53.
    EXPECT_EQ(timer.now(), 50ms);
    EXPECT_EQ(shown, 1);
}

TEST(Clock, OnTheMonotonicClockAPauseIsNeverShorterThanAsked) {
    MonotonicTimer timer;
    Clock clock{timer, [] {}};
    for (const milliseconds pause : {1ms, 5ms, 20ms}) {
        const nanoseconds start = timer.now();
        clock.delay(pause);
        EXPECT_GE(timer.now() - start, pause);
    }
    const nanoseconds start = timer.now();
    clock.spin(5us);  // one Delay unit of the bus
    EXPECT_GE(timer.now() - start, 5us);
}

}  // namespace
}  // namespace crt
