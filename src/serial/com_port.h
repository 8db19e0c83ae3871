// The COM-port driver: an 8250 behind COM1 or COM2, its receive interrupt and the ring that the interrupt
// fills.
#pragma once

#include <array>

#include "platform/io_ports.h"

namespace crt {

// Indexed by the port: 0 is COM1, 1 is COM2.
inline constexpr std::array<int, 2> UART_BASE{0x3F8, 0x2F8};
inline constexpr std::array<int, 2> INTER_NO{0x0C, 0x0B};  // the vectors of IRQ4 and IRQ3
inline constexpr std::array<Byte, 2> IMASK{0xEF, 0xF7};    // unmasks IRQ4 or IRQ3 at the interrupt controller

// Divisors of the UART's 1.8432 MHz clock, indexed by the rate: 0 is 2400 Bd, 1 is 9600 Bd.
inline constexpr std::array<int, 2> UART_RATE{48, 12};

class ComPort final : public InterruptHandler {
public:
    // The ring has one cell more than it uses: the write position wraps at the end mark.
    static constexpr int kRingCells = 1791;
    static constexpr int tp = kRingCells - 1;  // the end mark

    // Closed, on COM1.
    ComPort(IoPorts& ports, int baud_index) : baud(baud_index), ports_(ports) {}
    ComPort(const ComPort&) = delete;
    ComPort& operator=(const ComPort&) = delete;

    // Gives back the vector and the mask that were found.
    ~ComPort() override { fin_sio(); }

    // Opens the link on `port` at `baud`. The vector and mask found are kept, to be given back.
    void init_sio();

    // Gives back the mask, then the vector. The UART is left as it is. `port` must still be the port opened.
    void fin_sio();

    // Takes at most one received byte into the ring.
    void isr() override;

    // Nothing reads the ring, and a full ring overwrites its oldest bytes without telling.
    void push_data(Byte ch);
    Byte pop_data();  // ask is_empty() first
    bool is_empty() const { return ep == fp; }

    // Waits until the transmitter takes a byte, then hands it the low 8 bits.
    void outchar(int tx_ch);

    // The port reads as though no UART were there: it could not be opened, or it failed since.
    bool dead();

    int port = 0;     // 0 COM1, 1 COM2
    int baud;         // the index into UART_RATE
    int setting = 0;  // the page of the port dialog on which Enter was last pressed

private:
    int base() const { return UART_BASE.at(port); }

    IoPorts& ports_;
    bool open_ = false;
    InterruptHandler* fptr = nullptr;  // the vector found before the port was hooked
    Byte oldimr = 0;                   // the interrupt controller's mask as found

    std::array<Byte, kRingCells> ip{};
    int ep = 0;  // the write position, the interrupt's own
    int fp = 0;  // the read position
};

}  // namespace crt
