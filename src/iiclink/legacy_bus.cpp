/*
 * Drives the same two lines as a master with fixed waits of its own. Nearly every change of a line
 * goes through scl or sda, which set the level and then wait the given counts. START and send_byte
 * leave SCL low and SDA released, so receive_byte can follow directly.
 */
#include "iiclink/legacy_bus.h"

namespace crt {
namespace {

constexpr bool kHigh = true;
constexpr bool kLow = false;

}  // namespace

bool LegacyBus::START(Byte addr) {
    // SDA goes up before SCL, so a repeated start makes no stop condition.
    sda(kHigh, 10);
    scl(kHigh, 18);
    sda(kLow, 18);
    scl(kLow, 18);
    return send_byte(addr);
}

bool LegacyBus::send_byte(Byte data) {
    for (int bit = 7; bit >= 0; --bit) {
        sda((data >> bit & 1) != 0, 10);
        scl(kHigh, 20);
        scl(kLow, 10);
    }
    lines_.delays(10);
    sda(kHigh, 10);
    const bool clocked = scl(kHigh, 10);
    const bool pulled = !lines_.getSDA();
    lines_.delays(10);
    scl(kLow, 20);
    return clocked && pulled;
}

// Neither releases SDA nor clocks an acknowledge.
Byte LegacyBus::receive_byte() {
    int data = 0;
    for (int bit = 7; bit >= 0; --bit) {
        scl(kHigh, 20);
        if (lines_.getSDA()) data |= 1 << bit;
        scl(kLow, 20);
    }
    return low_byte(data);
}

// One more clock pulse goes before the stop condition.
void LegacyBus::STOP() {
    lines_.delays(20);
    lines_.release_scl_unchecked();
    lines_.release_scl_unchecked();
    for (const int counts : {19, 19, 10}) lines_.delays(counts);
    // SCL must be low before SDA falls, or the fall would be a start condition.
    scl(kLow, 10);
    sda(kLow, 19);
    scl(kHigh, 19);
    lines_.SDA(kHigh);
}

// The result matters only to send_byte, which takes no acknowledge from a clock line that did not
// follow.
bool LegacyBus::scl(bool high, int counts) {
    const bool followed = lines_.SCL(high);
    lines_.delays(counts);
    return followed;
}

void LegacyBus::sda(bool high, int counts) {
    lines_.SDA(high);
    lines_.delays(counts);
}

}  // namespace crt
