#pragma once

#include "iiclink/lines.h"

namespace crt {

// The older bus master, which carries the legacy frames. Those routines that return a bool say whether the
// byte was acknowledged.
class LegacyBus {
public:
    explicit LegacyBus(Lines& lines) : lines_(lines) {}

    bool START(Byte addr);
    bool send_byte(Byte data);
    Byte receive_byte();  // without an acknowledge clock
    void STOP();

private:
    // Each sets a line, then waits so many `delays` counts.
    bool scl(bool high, int counts);
    void sda(bool high, int counts);

    Lines& lines_;
};

}  // namespace crt
