/*
 * Sets and samples the two lines through one remembered output byte, so moving one line leaves the
 * other's bit as it was. Waits are bounded by a number of port reads, not by time.
 */
#include "iiclink/lines.h"

namespace crt {

bool Lines::present() {
    return (read_status() & kNoAdapter) == 0;
}

void Lines::delays(int type) {
    // Types 10, 18 and 19 are kept and any other becomes 20, so 10 spins for half of kDelayUnit,
    // 2.5 us.
    const int counts = type == 10 || type == 18 || type == 19 ? type : 20;
    clock_.spin(counts * kDelayUnit / 20);
}

void Lines::drive(Byte line, bool high) {
    intend(line, high);
    ports_.outportb(wport, wdata);
}

// The port is written only while the line has the wrong level.
bool Lines::drive_scl(bool high, int reads, int writes) {
    intend(kPullScl, high);
    for (int n = 0; n < reads; ++n) {
        if (getSCL() == high) return true;
        if (n < writes) ports_.outportb(wport, wdata);
    }
    return false;
}

bool Lines::await(bool (Lines::*probe)(), bool wanted, int reads) {
    for (int n = 0; n < reads; ++n) {
        if ((this->*probe)() == wanted) return true;
    }
    return false;
}

}  // namespace crt
