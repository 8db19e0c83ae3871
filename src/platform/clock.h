#pragma once

#include <functional>

#include "platform/hardware.h"

namespace crt {

class Clock {
public:
    Clock(Timer& timer, std::function<void()> before_wait)
        : timer_(timer), before_wait_(std::move(before_wait)) {}

    // Never shorter than asked. It counts from the call, so the screen is painted inside the pause.
    void delay(milliseconds pause) {
        const nanoseconds deadline = timer_.now() + pause;
        while (timer_.now() < deadline) {
            before_wait_();
            timer_.sleep_until(deadline);
        }
    }

    // A busy wait inside a bus cycle. Nothing is painted.
    void spin(nanoseconds duration) { timer_.spin(duration); }

private:
    Timer& timer_;
    std::function<void()> before_wait_;
};

}  // namespace crt
