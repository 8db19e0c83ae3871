/*
 * Drives the two bus lines by hand as the master, with pauses taken from the timing table. A
 * transfer is IIC_START, then bytes sent or received, then IIC_STOP. SDA changes while SCL is low,
 * except in the start and stop conditions, which are precisely a change of SDA while SCL is high.
 */
#include "iiclink/bus.h"

namespace crt {

bool Bus::IIC_START(Byte SlaveAddr) {
    // SDA rises before SCL, so a repeated start, which finds SCL low, does not produce a stop
    // condition on the way.
    lines_.SDA_HI();
    lines_.SCL_HI();
    lines_.Delay(timing_.start.idle);
    lines_.SDA_LO();
    lines_.Delay(timing_.start.sda_low);
    lines_.SCL_LO();
    lines_.Delay(timing_.start.scl_low);
    return IIC_SEND(SlaveAddr);
}

bool Bus::IIC_SEND(Byte data) {
    // Highest bit first: A0h goes out as 1, 0, 1, 0, 0, 0, 0, 0.
    for (int bit = 7; bit >= 0; --bit) {
        (data >> bit & 1) != 0 ? lines_.SDA_HI() : lines_.SDA_LO();
        // No pause after the pulse: the next bit's set-up time, or the one before the acknowledge,
        // keeps SCL low.
        pulse(timing_.bit.set_up, timing_.bit.high, 0);
    }
    lines_.Delay(timing_.slave_acknowledge.before);
    // Released so that the slave can pull it low.
    lines_.SDA_HI();
    lines_.Delay(timing_.slave_acknowledge.set_up);

    // A port without its adapter reads both lines low, which is no acknowledge.
    const bool clocked = lines_.SCL_HI();
    const bool pulled = !lines_.getSDA();
    lines_.Delay(timing_.slave_acknowledge.high);
    lines_.SCL_LO();
    lines_.Delay(timing_.slave_acknowledge.low);
    return clocked && pulled;
}

Byte Bus::IIC_RECEIVE() {
    int data = 0;
    for (int bit = 7; bit >= 0; --bit) {
        lines_.SCL_HI();
        lines_.Delay(timing_.receive.high);
        if (lines_.getSDA()) data |= 1 << bit;
        lines_.SCL_LO();
        lines_.Delay(timing_.receive.low);
    }
    return low_byte(data);
}

void Bus::IIC_SENDACK() {
    const auto [set_up, high, low] = timing_.master_acknowledge;
    lines_.SDA_LO();
    pulse(set_up, high, low);
    // Otherwise the master would hold SDA low through the slave's next byte.
    lines_.SDA_HI();
}

void Bus::IIC_NOACK() {
    const auto [set_up, high, low] = timing_.master_acknowledge;
    lines_.SDA_HI();
    pulse(set_up, high, low);
}

// Unlike IIC_SEND, this does not release SDA first; the caller must have done so.
bool Bus::IIC_WAITACK() {
    const bool clocked = lines_.SCL_HI();
    lines_.Delay();
    const bool pulled = !lines_.getSDA();
    lines_.SCL_LO();
    lines_.Delay();
    return clocked && pulled;
}

void Bus::IIC_STOP() {
    // With SCL low first, the fall of SDA cannot pass for a start condition.
    lines_.SCL_LO();
    lines_.SDA_LO();
    lines_.Delay(timing_.stop.set_up);
    lines_.SCL_HI();
    lines_.Delay(timing_.stop.high);
    lines_.SDA_HI();
}

void Bus::pulse(int set_up, int high, int low) {
    lines_.Delay(set_up);
    lines_.SCL_HI();
    lines_.Delay(high);
    lines_.SCL_LO();
    lines_.Delay(low);
}

}  // namespace crt
