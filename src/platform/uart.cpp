/*
 * Turns register reads and writes into calls on a serial line. Writes set up the divisor and the
 * line format, and a modem control write with DTR then opens the line. Received bytes enter
 * through interrupting, which has to be called before a data read can return one.
 */
#include "platform/uart.h"

namespace crt {

Byte Uart::read(int offset) {
    if (!line_.is_open()) return kNobodyThere;
    switch (offset) {
        // Reading empties the holder, which lets interrupting fetch the next byte.
        case kData: return std::exchange(received_, std::nullopt).value_or(0);
        case kInterruptId: return received_ ? kReceivedData : kNoInterrupt;
        case kLineStatus: return kTransmitterEmpty;
        default: return 0;
    }
}

void Uart::write(int offset, Byte value) {
    constexpr int kBaudAtDivisor1 = 115'200;
    switch (offset) {
        case kData:
            if (divisor_access()) {
                divisor_low_ = value;
            } else if (line_.is_open()) {
                line_.transmit(value);
            }
            break;
        case kInterruptEnable: (divisor_access() ? divisor_high_ : interrupt_enable_) = value; break;
        case kLineControl: line_control_ = value; break;
        case kModemControl: {
            modem_control_ = value;
            const int divisor = word_of(divisor_high_, divisor_low_);
            // Divisor and format must be written first, with divisor access off again, as line
            // control has to equal k8N1 exactly. Divisor 12 opens at 9600 baud, 48 at 2400.
            if ((value & kDtr) != 0 && divisor != 0 && line_control_ == k8N1) {
                line_.open(kBaudAtDivisor1 / divisor);
            }
            break;
        }
        default: break;
    }
}

bool Uart::interrupting() {
    if (!line_.is_open() || (interrupt_enable_ & kOnReceivedData) == 0 || (modem_control_ & kOut2) == 0) {
        return false;
    }
    // An unread byte is kept and the line left alone, so no byte overwrites another.
    if (!received_) received_ = line_.receive();
    return received_.has_value();
}

}  // namespace crt
