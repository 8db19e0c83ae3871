#pragma once

#include <array>
#include <map>

#include "platform/uart.h"

namespace crt {

class InterruptHandler {
public:
    virtual ~InterruptHandler() = default;
    virtual void isr() = 0;
};

// The PC's I/O space and interrupt vectors: LPT1, two UARTs and the interrupt controller.
class IoPorts {
public:
    static constexpr int kLpt1Base = 0x378;
    static constexpr int kInterruptCommand = 0x20;
    static constexpr int kInterruptMask = 0x21;
    static constexpr Byte kEndOfInterrupt = 0x20;

    explicit IoPorts(const Connectors& connectors);

    Byte inportb(int address);
    void outportb(int address, Byte value);

    InterruptHandler* getvect(int vector) { return vectors_[vector]; }
    void setvect(int vector, InterruptHandler* handler) { vectors_[vector] = handler; }

    // Interrupts arrive only here, while the program is about to wait, so no routine has to lock them out.
    void deliver_interrupts();

    std::optional<Notice> take_notice();

private:
    struct ComSlot {
        int base;
        int irq;
        Uart uart;

        bool answers(int address) const { return address >= base && address < base + Uart::kRegisters; }
    };

    bool masked(const ComSlot& slot) const { return (mask_ >> slot.irq & 1) != 0; }
    void set_mask(Byte mask);

    Connectors connectors_;
    std::array<ComSlot, 2> com_;
    std::map<int, InterruptHandler*> vectors_;
    Byte mask_ = 0xB8;  // as a PC starts: both COM lines masked
    bool in_service_ = false;
};

}  // namespace crt
