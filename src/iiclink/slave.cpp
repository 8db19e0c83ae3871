/*
 * Receives bytes while the monitor supplies the clock. Both ways of listening share eight_bits and
 * differ in the clock routine handed to it: watched_clock only follows SCL, while abus_clock also
 * holds SCL low between bits to make the master wait. An empty optional from a clock that ran out
 * passes up through each layer and ends the reception.
 */
#include "iiclink/slave.h"

#include "iiclink/frames.h"

namespace crt {
namespace {

constexpr bool kHigh = true;
constexpr bool kLow = false;
constexpr int kLongestWait = 65535;
constexpr int kAbusWait = 500;

// Lets the master's clock rise, samples SDA, and holds the clock again once it has fallen.
std::optional<bool> abus_clock(Lines& lines) {
    if (!lines.SCL_HI()) return std::nullopt;
    const bool level = lines.getSDA();
    if (!lines.await_scl(kLow, kAbusWait)) return std::nullopt;
    lines.SCL_LO();
    return level;
}

// Leaves SCL alone throughout, so the caller must keep up with the master's pace.
std::optional<bool> watched_clock(Lines& lines) {
    if (!lines.await_scl(kHigh, kLongestWait)) return std::nullopt;
    const bool level = lines.getSDA();
    if (!lines.await_scl(kLow, 143)) return std::nullopt;
    return level;
}

std::optional<Byte> eight_bits(Lines& lines, std::optional<bool> (*clock)(Lines&)) {
    int data = 0;
    // The highest bit arrives first: the levels 1, 0, 1 and then five zeros give A0h.
    for (int bit = 7; bit >= 0; --bit) {
        const std::optional<bool> level = clock(lines);
        if (!level) return std::nullopt;
        if (*level) data |= 1 << bit;
    }
    return low_byte(data);
}

std::optional<AbusMessage> abus_message(Lines& lines) {
    lines.SCL_HI();
    // The master announces a message by pulling both lines low. Taking SCL low afterwards holds it
    // off until the first abus_clock lets go.
    if (!lines.await_both_low(kAbusWait)) return std::nullopt;
    lines.SCL_LO();

    AbusMessage vcp_receive{};
    for (Byte& byte : vcp_receive) {
        const std::optional<Byte> data = eight_bits(lines, abus_clock);
        if (!data) return std::nullopt;
        lines.SDA_LO();
        // This is the ninth clock, on which the master reads the acknowledgement. Only its
        // completion matters, so the sampled level is ignored.
        if (!lines.await_sda(kLow, kAbusWait) || !abus_clock(lines).has_value()) return std::nullopt;
        byte = *data;
        lines.SDA_HI();
        lines.Delay();
    }
    lines.SCL_HI();
    return vcp_receive;
}

}  // namespace

std::optional<Byte> byte_read1(Lines& lines) {
    return eight_bits(lines, watched_clock);
}

std::optional<Byte> byte_read(Lines& lines) {
    const std::optional<Byte> data = byte_read1(lines);
    if (!data) return std::nullopt;
    lines.SDA(kLow);
    const bool clocked = lines.await_scl(kHigh, kLongestWait);
    if (clocked) lines.await_scl(kLow, 159);  // the last clock of a message may stay high
    lines.SDA(kHigh);
    return clocked ? data : std::nullopt;
}

Bytes receive_as_slave(Lines& lines, int count) {
    // A start is SDA falling while SCL is high. Both lines are read again after the fall, and SCL
    // must then go low before the first data bit.
    const bool started = lines.await_sda(kLow, kLongestWait) && lines.getSCL() && !lines.getSDA() &&
                         lines.await_scl(kLow, 4095);
    Bytes received;
    while (started && count_of(received) < count) {
        const std::optional<Byte> data = byte_read(lines);
        // A byte that fails ends the loop, so the caller gets the bytes before it and must check
        // the count.
        if (!data) break;
        received.push_back(*data);
    }
    return received;
}

std::optional<AbusMessage> Abus_RECEIVE(Lines& lines, Bus& bus) {
    const std::optional<AbusMessage> message = abus_message(lines);
    if (message && checksum(*message) == 0) return message;
    // A message that broke off may have left SCL or SDA held low, so the stop goes out after a
    // time-out as well as after a bad checksum.
    bus.IIC_STOP();
    return std::nullopt;
}

}  // namespace crt
