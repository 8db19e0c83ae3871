/*
 * Implements Timer on a single clock, so a deadline is now() plus a duration.
 */
#pragma once

#include "platform/hardware.h"

namespace crt {

class MonotonicTimer final : public Timer {
public:
    nanoseconds now() const override;
    void sleep_until(nanoseconds deadline) override;
    void spin(nanoseconds duration) override;
};

}  // namespace crt
