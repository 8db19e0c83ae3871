#pragma once

#include "iiclink/bus.h"
#include "iiclink/frames.h"

namespace crt {

class Link;

// The address byte alone, then 5 ms. True when the monitor answered.
bool presence_chk(Link& link);

struct LinkSetup {
    BusTiming timing = kSlowTiming;
    bool (*presence_test)(Link&) = presence_chk;
};

struct Reply {
    Bytes bytes;  // FFh throughout from a silent monitor
    bool acknowledged = false;
};

// Host frames to the monitor's microcontroller, and its replies. The senders return whether every byte was
// acknowledged.
class Link {
public:
    Link(Lines& bus_lines, Clock& pc_clock, const LinkSetup& setup)
        : lines(bus_lines),
          bus(bus_lines, setup.timing),
          clock(pc_clock),
          presence_test_(setup.presence_test) {}

    // Every byte as it stands, whatever the monitor says, and the stop. No pause.
    bool send(ByteSpan frame);

    // Gives up at the first byte that is refused. The stop is the caller's.
    bool send_while_acknowledged(ByteSpan frame);

    // The checksum that goes out covers only the bytes that were acknowledged. Then 5 ms.
    bool send_counted(ByteSpan frame);

    bool set_vcp(Vcp vcp, int vcp_val) { return send_counted(host_frame(vcp, low_byte(vcp_val))); }

    // A store command, and the time that the monitor needs for it.
    void store(Vcp command, int value, milliseconds pause);

    // One register of a chip behind the microcontroller.
    bool Ctrl_Dev(Byte dev_addr, Byte ftn_addr, Byte ftn_value);

    // One register of the sync processor.
    bool set_qj(Byte qj_sub, Byte qj_data);

    // These two go on for as long as it takes, and no key ends them.
    void wait_for_monitor();
    void set_vcp_until_acknowledged(Vcp vcp, int vcp_val);

    // Read what the last request has asked for.
    Reply mcu_reply(int count) { return read_reply(count, 1); }
    Byte single_byte_reply() { return read_reply(1, 0).bytes.at(0); }

    Lines& lines;
    Bus bus;
    Clock& clock;

private:
    bool put(ByteSpan frame, int index) {
        return index == 0 ? bus.IIC_START(frame[0]) : bus.IIC_SEND(frame[index]);
    }
    Reply read_reply(int count, int acknowledge_set_up);

    bool (*presence_test_)(Link&);
};

}  // namespace crt
