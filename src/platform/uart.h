#pragma once

#include <optional>

#include "platform/hardware.h"

namespace crt {

// The registers of an 8250, in front of a serial line. Raising DTR opens the line at the divisor's rate.
class Uart {
public:
    // Offsets from the base address. The first two are the divisor latch while kDivisorAccess is set.
    static constexpr int kData = 0;
    static constexpr int kInterruptEnable = 1;
    static constexpr int kInterruptId = 2;
    static constexpr int kLineControl = 3;
    static constexpr int kModemControl = 4;
    static constexpr int kLineStatus = 5;
    static constexpr int kRegisters = 8;

    static constexpr Byte kOnReceivedData = 0x01;    // interrupt enable
    static constexpr Byte kNoInterrupt = 0x01;       // interrupt id
    static constexpr Byte kReceivedData = 0x04;      // interrupt id
    static constexpr Byte kDivisorAccess = 0x80;     // line control
    static constexpr Byte k8N1 = 0x03;               // line control
    static constexpr Byte kDtr = 0x01;               // modem control
    static constexpr Byte kRts = 0x02;               // modem control
    static constexpr Byte kOut2 = 0x08;              // modem control: connects the interrupt line
    static constexpr Byte kTransmitterEmpty = 0x20;  // line status

    // What every register reads while the line is not open, like an empty slot in a real PC.
    static constexpr Byte kNobodyThere = 0xFF;

    explicit Uart(SerialLine& line) : line_(line) {}

    Byte read(int offset);
    void write(int offset, Byte value);

    // Whether a received byte waits and may interrupt.
    bool interrupting();

    void release() { line_.close(); }

private:
    bool divisor_access() const { return (line_control_ & kDivisorAccess) != 0; }

    SerialLine& line_;
    Byte divisor_low_ = 0;
    Byte divisor_high_ = 0;
    Byte interrupt_enable_ = 0;
    Byte line_control_ = 0;
    Byte modem_control_ = 0;
    std::optional<Byte> received_;
};

}  // namespace crt
