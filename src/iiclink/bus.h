#pragma once

#include "iiclink/lines.h"

namespace crt {

// Delay units in each phase of the bus cycles.
struct BusTiming {
    struct {
        int idle, sda_low, scl_low;
    } start;
    struct {
        int set_up, high;
    } bit;
    struct {
        int before, set_up, high, low;
    } slave_acknowledge;
    struct {
        int high, low;
    } receive;
    struct {
        int set_up, high, low;
    } master_acknowledge;
    struct {
        int set_up, high;
    } stop;
};

inline constexpr BusTiming kSlowTiming{
    .start{.idle = 15, .sda_low = 10, .scl_low = 2},
    .bit{.set_up = 5, .high = 5},
    .slave_acknowledge{.before = 10, .set_up = 2, .high = 5, .low = 1},
    .receive{.high = 5, .low = 5},
    .master_acknowledge{.set_up = 2, .high = 5, .low = 2},
    .stop{.set_up = 10, .high = 5},
};

inline constexpr BusTiming kFastTiming{
    .start{.idle = 1, .sda_low = 1, .scl_low = 0},
    .bit{.set_up = 1, .high = 1},
    .slave_acknowledge{.before = 0, .set_up = 1, .high = 1, .low = 1},
    .receive{.high = 1, .low = 1},
    .master_acknowledge{.set_up = 0, .high = 1, .low = 1},
    .stop{.set_up = 1, .high = 1},
};

// The bus master. Between a start and a stop every routine finds SCL low and leaves it low. Those that return
// a bool say whether the byte was acknowledged.
class Bus {
public:
    Bus(Lines& lines, const BusTiming& timing) : lines_(lines), timing_(timing) {}

    // A start condition and the address byte. The stop is the caller's, whatever the answer.
    bool IIC_START(Byte SlaveAddr);
    bool IIC_SEND(Byte data);

    // Eight clocks. The caller has released SDA, and clocks the acknowledge.
    Byte IIC_RECEIVE();
    void IIC_SENDACK();
    void IIC_NOACK();
    bool IIC_WAITACK();

    // Leaves both lines released, whatever it finds.
    void IIC_STOP();

    // One clock pulse, with so many Delay units before, during and after it.
    void pulse(int set_up, int high, int low);

private:
    Lines& lines_;
    BusTiming timing_;
};

}  // namespace crt
