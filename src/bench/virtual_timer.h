// Time that passes only when the program waits, and exactly as long as it asks.
#pragma once

#include <stdexcept>

#include "platform/hardware.h"

namespace crt::bench {

// Thrown into the program when it has waited longer than any test would: it waits for a monitor that never
// comes, say.
struct Stalled : std::runtime_error {
    Stalled() : std::runtime_error{"the program waits without end"} {}
};

class VirtualTimer : public Timer {
public:
    static constexpr nanoseconds kPatience = std::chrono::hours{1};

    nanoseconds now() const override { return now_; }
    void sleep_until(nanoseconds deadline) override { advance_to(deadline); }
    void spin(nanoseconds duration) override { advance_to(now_ + duration); }

    // A key press starts the patience again.
    void restart_patience() { patience_ends_ = now_ + patience; }

    // How long the program may wait, from a key press on, before it is taken to wait without end.
    nanoseconds patience = kPatience;

private:
    void advance_to(nanoseconds moment) {
        if (moment > now_) now_ = moment;
        if (now_ > patience_ends_) throw Stalled{};
    }

    nanoseconds now_{0};
    nanoseconds patience_ends_ = kPatience;
};

}  // namespace crt::bench
