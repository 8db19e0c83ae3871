/*
 * Routes each port read or write to the LPT1 pins, the interrupt mask or one of two UARTs, and
 * acts as interrupt controller for the UARTs. Handlers stored by setvect() are called from
 * deliver_interrupts() alone. While one is being served, in_service_ holds back the next until the
 * program writes the end-of-interrupt command.
 */
#include "platform/io_ports.h"

namespace crt {

IoPorts::IoPorts(const Connectors& connectors)
    : connectors_(connectors),
      com_{{{.base = 0x3F8, .irq = 4, .uart = Uart{connectors.com1}},
            {.base = 0x2F8, .irq = 3, .uart = Uart{connectors.com2}}}} {}

Byte IoPorts::inportb(int address) {
    if (address == kLpt1Base + 1) return connectors_.lpt1.read_status();
    if (address == kInterruptMask) return mask_;
    for (ComSlot& slot : com_) {
        if (slot.answers(address)) return slot.uart.read(address - slot.base);
    }
    return Uart::kNobodyThere;
}

void IoPorts::outportb(int address, Byte value) {
    if (address == kLpt1Base) return connectors_.lpt1.write_data(value);
    if (address == kInterruptMask) return set_mask(value);
    if (address == kInterruptCommand && value == kEndOfInterrupt) in_service_ = false;
    for (ComSlot& slot : com_) {
        if (slot.answers(address)) slot.uart.write(address - slot.base, value);
    }
}

// Masking a port's interrupt line is how a program lets go of the port.
void IoPorts::set_mask(Byte mask) {
    mask_ = mask;
    for (ComSlot& slot : com_) {
        if (masked(slot)) slot.uart.release();
    }
}

void IoPorts::deliver_interrupts() {
    constexpr int kFirstIrqVector = 8;
    constexpr int kMostAtOnce = 256;  // a device that never stops talking must not stretch a pause
    for (ComSlot& slot : com_) {
        // IRQ 4 gives vector 12 and IRQ 3 gives 11. A vector that was never set comes out of the
        // map as null and is passed over.
        InterruptHandler* handler = masked(slot) ? nullptr : getvect(kFirstIrqVector + slot.irq);
        if (handler == nullptr) continue;
        for (int n = 0; n < kMostAtOnce && !in_service_ && slot.uart.interrupting(); ++n) {
            in_service_ = true;
            handler->isr();
        }
    }
}

// One notice per call: those of later ports stay where they are for the next call.
std::optional<Notice> IoPorts::take_notice() {
    for (Port* port : std::array<Port*, 3>{&connectors_.lpt1, &connectors_.com1, &connectors_.com2}) {
        if (auto notice = port->take_notice()) return notice;
    }
    return std::nullopt;
}

}  // namespace crt
