/*
 * Reads and waits on CLOCK_MONOTONIC, so setting the wall clock moves no deadline.
 */
#include "platform/linux/monotonic_timer.h"

#include <ctime>

namespace crt {

nanoseconds MonotonicTimer::now() const {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return std::chrono::seconds{time.tv_sec} + nanoseconds{time.tv_nsec};
}

void MonotonicTimer::sleep_until(nanoseconds deadline) {
    // 2.5 s becomes 2 seconds and 500,000,000 nanoseconds.
    const timespec time{.tv_sec = deadline / 1s, .tv_nsec = (deadline % 1s).count()};
    // A signal ends this sleep early, and it is not resumed.
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &time, nullptr);
}

void MonotonicTimer::spin(nanoseconds duration) {
    const nanoseconds deadline = now() + duration;
    while (now() < deadline) continue;
}

}  // namespace crt
