#pragma once

#include "platform/clock.h"
#include "platform/io_ports.h"

namespace crt {

// The two bus lines, through the adapter on LPT1. It inverts both ways: a set data bit pulls its line low,
// and a set status bit says that its line is low.
class Lines {
public:
    // Five microseconds to a half clock keep even the fast timing inside standard-mode I2C.
    static constexpr nanoseconds kDelayUnit = 5us;

    Lines(IoPorts& ports, Clock& clock) : ports_(ports), clock_(clock) {}

    // Whether the port and its adapter are there.
    bool present();

    // True while the line is high.
    bool getSCL() { return (read_status() & kSclLow) == 0; }
    bool getSDA() { return (read_status() & kSdaLow) == 0; }

    // SCL is read back, since a slave may stretch the clock. These return whether the line followed in time.
    bool SCL_HI() { return drive_scl(true, 1000, 999); }
    bool SCL_LO() { return drive_scl(false, 1000, 999); }
    void SDA_HI() { drive(kPullSda, true); }
    void SDA_LO() { drive(kPullSda, false); }
    void Delay(int units = 1) { clock_.spin(units * kDelayUnit); }

    // The same for the legacy set, which is more patient and counts time in twentieths of a Delay.
    bool SCL(bool high) { return drive_scl(high, 4095, 4095); }
    void SDA(bool high) { drive(kPullSda, high); }
    void release_scl_unchecked() { drive(kPullScl, true); }
    void delays(int type);

    // Polls a line until it has the level; false when it has not after so many reads.
    bool await_scl(bool high, int reads) { return await(&Lines::getSCL, high, reads); }
    bool await_sda(bool high, int reads) { return await(&Lines::getSDA, high, reads); }
    bool await_both_low(int reads) { return await(&Lines::both_low, true, reads); }

private:
    static constexpr Byte kPullScl = 0x01;    // pin 2
    static constexpr Byte kPullSda = 0x02;    // pin 3
    static constexpr Byte kSclLow = 0x08;     // pin 15
    static constexpr Byte kNoAdapter = 0x10;  // pin 13
    static constexpr Byte kSdaLow = 0x40;     // pin 10

    static constexpr int wport = IoPorts::kLpt1Base;  // the data register
    static constexpr int rport = wport + 1;           // the status register

    Byte read_status() { return ports_.inportb(rport); }
    bool both_low() { return (read_status() & (kSclLow | kSdaLow)) == (kSclLow | kSdaLow); }
    void intend(Byte line, bool high) { wdata = low_byte(high ? wdata & ~line : wdata | line); }
    void drive(Byte line, bool high);
    bool drive_scl(bool high, int reads, int writes);
    bool await(bool (Lines::*probe)(), bool wanted, int reads);

    IoPorts& ports_;
    Clock& clock_;
    Byte wdata = 0;  // the image of the data register; 0 releases both lines
};

}  // namespace crt
