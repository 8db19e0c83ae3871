/*
 * Reads and writes the DDC EEPROM with plain bus cycles, without the monitor's frames. wake_2421
 * has to come first, as the chip answers no address until it has left its transmit-only mode.
 */
#include "iiclink/ddc_eeprom.h"

namespace crt {
namespace {

constexpr Byte kDdcWrite = 0xA0;
constexpr Byte kDdcRead = 0xA1;

// The write cycle only sets the chip's address pointer; the second start, with no stop between,
// turns the direction round.
void start_reading(Bus& bus, Byte addr) {
    bus.IIC_START(kDdcWrite);
    bus.IIC_SEND(addr);
    bus.IIC_START(kDdcRead);
}

}  // namespace

void wake_2421(Link& link) {
    link.lines.SCL_HI();
    link.clock.delay(5ms);
    // This falling edge of SCL is what switches the chip to the addressed mode.
    link.lines.SCL_LO();
    link.bus.IIC_START(kDdcWrite);
    link.clock.delay(5ms);
    link.bus.IIC_STOP();
    link.clock.delay(500ms);
}

void Write2421(Link& link, Byte addr, Byte data) {
    link.bus.IIC_START(kDdcWrite);
    link.lines.Delay(2);
    link.bus.IIC_SEND(addr);
    link.bus.IIC_SEND(data);
    link.bus.IIC_STOP();
}

Byte Read2421(Link& link, Byte addr) {
    link.bus.IIC_RECEIVE();  // eight clocks free a device that still drives SDA
    start_reading(link.bus, addr);
    const Byte data = link.bus.IIC_RECEIVE();
    link.bus.IIC_STOP();
    return data;
}

Bytes read_all_2421(Link& link, int count) {
    start_reading(link.bus, 0);
    Bytes bytes;
    while (count_of(bytes) < count) {
        bytes.push_back(link.bus.IIC_RECEIVE());
        // The new byte is already counted: for two bytes, the first is acknowledged and the second
        // is followed by the stop.
        count_of(bytes) < count ? link.bus.IIC_SENDACK() : link.bus.IIC_STOP();
    }
    return bytes;
}

}  // namespace crt
