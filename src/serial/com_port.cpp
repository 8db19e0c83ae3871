/*
 * Runs a UART by port reads and writes. init_sio hooks the interrupt and programs the chip, isr
 * moves received bytes into the ring, and fin_sio undoes the hooking. Sending uses no interrupt:
 * outchar polls the line status.
 */
#include "serial/com_port.h"

#include <utility>

namespace crt {
namespace {

constexpr Byte kDtrRtsOut2 = Uart::kDtr | Uart::kRts | Uart::kOut2;

// Positions run from 0 to tp - 1, so 1789 is followed by 0.
int next_cell(int position) {
    return position + 1 == ComPort::tp ? 0 : position + 1;
}

}  // namespace

void ComPort::init_sio() {
    ep = fp = 0;
    open_ = true;

    fptr = ports_.getvect(INTER_NO.at(port));
    ports_.setvect(INTER_NO.at(port), this);
    oldimr = ports_.inportb(IoPorts::kInterruptMask);
    ports_.outportb(IoPorts::kInterruptMask, oldimr & IMASK.at(port));

    const int divisor = UART_RATE.at(baud);
    ports_.outportb(base() + Uart::kInterruptEnable, 0x00);
    // Divisor access turns the data and interrupt-enable registers into the divisor's low and high
    // byte; 9600 Bd writes 12 and 0. Setting k8N1 ends it, so the last write reaches the interrupt
    // enable again, once the handler is in place.
    ports_.outportb(base() + Uart::kLineControl, Uart::kDivisorAccess);
    ports_.outportb(base() + Uart::kData, low_byte(divisor));
    ports_.outportb(base() + Uart::kInterruptEnable, high_byte(divisor));
    ports_.outportb(base() + Uart::kLineControl, Uart::k8N1);
    ports_.outportb(base() + Uart::kModemControl, kDtrRtsOut2);
    ports_.outportb(base() + Uart::kInterruptEnable, Uart::kOnReceivedData);
}

void ComPort::fin_sio() {
    // A port that is not open has no mask or vector to give back, so a second call does nothing.
    if (!std::exchange(open_, false)) return;
    ports_.outportb(IoPorts::kInterruptMask, oldimr);
    ports_.setvect(INTER_NO.at(port), fptr);
}

void ComPort::isr() {
    const int id = ports_.inportb(base() + Uart::kInterruptId);
    if ((id & Uart::kReceivedData) != 0) push_data(ports_.inportb(base() + Uart::kData));
    // Sent even when no byte was taken, or the controller would hold back further interrupts from
    // this line.
    ports_.outportb(IoPorts::kInterruptCommand, IoPorts::kEndOfInterrupt);
}

void ComPort::push_data(Byte ch) {
    ip.at(ep) = ch;
    ep = next_cell(ep);
}

Byte ComPort::pop_data() {
    const Byte ch = ip.at(fp);
    fp = next_cell(fp);
    return ch;
}

// A UART that is not there reads FFh, which has the transmitter-empty bit set: the wait ends at once.
void ComPort::outchar(int tx_ch) {
    while ((ports_.inportb(base() + Uart::kLineStatus) & Uart::kTransmitterEmpty) == 0) {
    }
    ports_.outportb(base() + Uart::kData, low_byte(tx_ch));
}

bool ComPort::dead() {
    return ports_.inportb(base() + Uart::kLineStatus) == Uart::kNobodyThere;
}

}  // namespace crt
