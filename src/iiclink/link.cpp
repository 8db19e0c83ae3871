/*
 * Carries host frames out over the bus and reads replies back. Each sender passes its bytes
 * through put, which turns byte 0 into a start with the address and the rest into plain sends. The
 * senders differ in what a refused byte does: go on, give up, or drop out of the checksum.
 */
#include "iiclink/link.h"

namespace crt {
namespace {

constexpr milliseconds kFramePause = 5ms;

}  // namespace

bool presence_chk(Link& link) {
    const bool present = link.send(Bytes{kMonitorWrite});
    link.clock.delay(kFramePause);
    return present;
}

bool Link::send(ByteSpan frame) {
    bool all = true;
    // The &= does not short-circuit, so the bytes after a refused one still go out.
    for (int i = 0; i < count_of(frame); ++i) all &= put(frame, i);
    bus.IIC_STOP();
    return all;
}

bool Link::send_while_acknowledged(ByteSpan frame) {
    for (int i = 0; i < count_of(frame); ++i) {
        if (!put(frame, i)) return false;
    }
    return true;
}

bool Link::send_counted(ByteSpan frame) {
    // The frame's own last byte is not sent, since the checksum worked out below takes its place.
    // The frame must hold at least one byte.
    const ByteSpan body = frame.first(frame.size() - 1);
    Bytes taken;
    for (int i = 0; i < count_of(body); ++i) {
        if (put(body, i)) taken.push_back(body[i]);
    }
    const bool sealed = bus.IIC_SEND(checksum(taken));
    bus.IIC_STOP();
    clock.delay(kFramePause);
    // The checksum can be acknowledged even after a byte was refused, so the sizes are compared as
    // well.
    return sealed && taken.size() == body.size();
}

void Link::store(Vcp command, int value, milliseconds pause) {
    // The result is dropped here, and the pause comes on top of the 5 ms that send_counted already
    // waits.
    set_vcp(command, value);
    clock.delay(pause);
}

bool Link::Ctrl_Dev(Byte dev_addr, Byte ftn_addr, Byte ftn_value) {
    return send_counted(host_frame(Command::WriteMemory, {dev_addr, ftn_addr}, Bytes{ftn_value}));
}

bool Link::set_qj(Byte qj_sub, Byte qj_data) {
    return send_counted(host_frame(Command::WriteSyncRegister, {qj_sub, qj_data}));
}

void Link::wait_for_monitor() {
    while (!presence_test_(*this)) clock.delay(50ms);
}

void Link::set_vcp_until_acknowledged(Vcp vcp, int vcp_val) {
    while (!set_vcp(vcp, vcp_val)) continue;
}

// Every byte but the last is acknowledged, with a clock that is the same in the slow and the fast timing.
Reply Link::read_reply(int count, int acknowledge_set_up) {
    Reply reply{.acknowledged = bus.IIC_START(kMonitorRead)};
    for (int remaining = count - 1; remaining >= 0; --remaining) {
        // SDA has to be released before each byte, or the monitor could not drive its bits onto
        // the line.
        lines.SDA_HI();
        reply.bytes.push_back(bus.IIC_RECEIVE());
        remaining > 0 ? lines.SDA_LO() : lines.SDA_HI();
        bus.pulse(acknowledge_set_up, 1, 1);
        lines.SDA_HI();
        lines.Delay();
    }
    bus.IIC_STOP();
    return reply;
}

}  // namespace crt
