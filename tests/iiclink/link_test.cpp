/*
 * Drives the real link code against a simulated monitor on a virtual clock. Each test builds its
 * own LinkBench, sends through the link, and then compares the frames the monitor recorded, as
 * hexadecimal text, or the time spent. Because the clock is virtual, durations can be compared
 * exactly. Faults are set on the monitor beforehand, through its wiring, its refuses function or a
 * held clock line.
 */
#include "iiclink/link.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "iiclink/blocks.h"
#include "iiclink/legacy_link.h"
#include "iiclink/slave.h"
#include "platform/pc.h"

namespace crt {
namespace {

using bench::IicMonitor;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A link on the bench, without a program around it.
struct LinkBench {
    // Members are built in the order of their declaration, and each takes references to earlier
    // ones: pc needs bench, lines needs pc, link needs both. Reordering them would hand out
    // references to objects not yet built.
    explicit LinkBench(const BusTiming& timing = kSlowTiming) : link(lines, pc.clock, {.timing = timing}) {}

    bench::Bench bench{"iicalign-a"};
    Pc pc{bench.hardware()};
    Lines lines{pc.ports, pc.clock};
    Link link;
    IicMonitor& monitor = bench.monitor;
};

TEST(SetVcp, SendsTheSetFeatureFrameAndPausesFiveMilliseconds) {
    LinkBench on;
    EXPECT_TRUE(on.link.set_vcp(Vcp{0x10}, 0x32));
    // The last byte is the XOR of the seven before it, 9Bh here. The low bits of 84h count the
    // four bytes between it and the checksum.
    EXPECT_THAT(on.monitor.texts(), ElementsAre("6E 50 84 03 10 00 32 9B"));
    EXPECT_EQ(on.monitor.mcu.settings[0x10], 0x32);

    // A start with its address, seven more bytes and a stop on the slow bus, then the pause.
    const nanoseconds before = on.bench.timer.now();
    on.link.set_vcp(Vcp{0x10}, 0x33);
    // In Delay units this is 125 + 686 + 15 = 826, with the 5 ms pause on top.
    EXPECT_EQ(on.bench.timer.now() - before, (125 + 7 * 98 + 15) * Lines::kDelayUnit + 5ms);
}

TEST(SetVcp, LeavesARefusedByteOutOfTheChecksum) {
    LinkBench on;
    // Index 6 is the value byte 32h, counted from the address byte as 0. It still goes out, but
    // the checksum becomes 9Bh ^ 32h = A9h.
    on.monitor.refuses = [](const bench::IicFrame&, int index) { return index == 6; };
    EXPECT_FALSE(on.link.set_vcp(Vcp{0x10}, 0x32));
    EXPECT_THAT(on.monitor.texts(), ElementsAre("6E 50 84 03 10 00 32 A9"));
}

TEST(SetVcp, KeepsTheLowByteOfTheValue) {
    LinkBench on;
    on.link.set_vcp(Vcp{0x12}, 0x1AE);
    EXPECT_THAT(on.monitor.texts(), ElementsAre("6E 50 84 03 12 00 AE 05"));
}

// An acknowledge is just a low data line, so an input with nothing behind it must not pass for
// one. Both the presence check and a full frame have to fail in each of these wirings.
TEST(Acknowledge, CountsOnlyWhenTheClockWasSeenHigh) {
    for (const IicMonitor::Wiring wiring :
         {IicMonitor::Wiring::NoMonitor, IicMonitor::Wiring::NoAdapter, IicMonitor::Wiring::NoPort}) {
        LinkBench on;
        on.monitor.wiring = wiring;
        EXPECT_FALSE(presence_chk(on.link)) << static_cast<int>(wiring);
        EXPECT_FALSE(on.link.set_vcp(Vcp::Degauss, 0)) << static_cast<int>(wiring);
    }
}

TEST(Acknowledge, AMonitorThatAnswersIsPresent) {
    LinkBench on;
    EXPECT_TRUE(presence_chk(on.link));
    // The presence check sends just the address. texts() leaves such a frame out, so it has to be
    // looked up in frames.
    EXPECT_THAT(on.monitor.texts(), IsEmpty());
    ASSERT_EQ(on.monitor.frames.size(), 1U);
    EXPECT_EQ(on.monitor.frames[0].text(), "6E");
}

TEST(CtrlDev, WritesOneRegisterOfAChipBehindTheMicrocontroller) {
    LinkBench on;
    EXPECT_TRUE(on.link.Ctrl_Dev(0x8C, 0x05, 0x21));
    // The length byte is 85h, one more than in a set-feature frame, because the chip's address,
    // the register and the value follow 03 E8.
    EXPECT_THAT(on.monitor.texts(), ElementsAre("6E 50 85 03 E8 8C 05 21 F8"));
    EXPECT_EQ(on.monitor.mcu.memories[0x8C][0x05], 0x21);
}

// The sync processor's register frame counts its acknowledges as the set-feature frame does: a refused byte
// stays out of the checksum, and only all eight taken make a success.
TEST(SetQj, TakesEightAcknowledgesAndLeavesARefusedByteOutOfTheChecksum) {
    struct Case {
        int refused;
        bool taken;
        std::string_view sent;
    };
    // Index -1 matches no byte, so nothing is refused. Refusing the value gives 72h ^ 21h = 53h.
    // Index 7 is the checksum itself: the frame looks the same as a good one, yet the call must
    // fail.
    for (const Case& frame :
         {Case{-1, true, "6E 50 84 03 EF 05 21 72"}, Case{6, false, "6E 50 84 03 EF 05 21 53"},
          Case{7, false, "6E 50 84 03 EF 05 21 72"}}) {
        LinkBench on;
        on.monitor.refuses = [&](const bench::IicFrame&, int index) { return index == frame.refused; };
        const nanoseconds before = on.bench.timer.now();
        EXPECT_EQ(on.link.set_qj(0x05, 0x21), frame.taken) << frame.refused;
        EXPECT_THAT(on.monitor.texts(), ElementsAre(frame.sent)) << frame.refused;
        // The time is the same in all three cases, so a refusal neither cuts the frame short nor
        // causes a retry.
        EXPECT_EQ(on.bench.timer.now() - before, (125 + 7 * 98 + 15) * Lines::kDelayUnit + 5ms)
            << frame.refused;
    }
}

// The slow set spends 98 Delay units on a byte and 125 on a start with its address; the fast set 19 and 21.
TEST(BusTiming, CostsTheDelayUnitsOfEachSet) {
    struct Case {
        const BusTiming& timing;
        nanoseconds start_and_address;
        nanoseconds byte;
    };
    for (const Case& set : {Case{kSlowTiming, 125 * Lines::kDelayUnit, 98 * Lines::kDelayUnit},
                            Case{kFastTiming, 21 * Lines::kDelayUnit, 19 * Lines::kDelayUnit}}) {
        LinkBench on{set.timing};
        const nanoseconds before_start = on.bench.timer.now();
        // Calls the bus directly instead of sending a frame, so no stop and no closing pause enter
        // the measured times.
        on.link.bus.IIC_START(kMonitorWrite);
        const nanoseconds after_start = on.bench.timer.now();
        on.link.bus.IIC_SEND(0x50);
        EXPECT_EQ(after_start - before_start, set.start_and_address);
        EXPECT_EQ(on.bench.timer.now() - after_start, set.byte);
    }
}

TEST(Reply, ReadsWhatTheLastRequestAskedForAndLeavesTheLastByteUnacknowledged) {
    LinkBench on;
    // Fills F0h to FFh with 41h to 50h, so each byte differs and a wrong order or offset would
    // show.
    for (int i = 0; i < 16; ++i) on.monitor.mcu.memories[0xAC][0xF0 + i] = static_cast<Byte>(0x41 + i);
    const Reply reply = read_memory(on.link, {.blocks = {{0xAC, 0xF0}}, .block_size = 16});
    EXPECT_TRUE(reply.acknowledged);
    EXPECT_THAT(reply.bytes, ElementsAre(0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B,
                                         0x4C, 0x4D, 0x4E, 0x4F, 0x50));
    const bench::IicFrame& read = on.monitor.frames.at(1);
    EXPECT_EQ(read.bytes.front(), kMonitorRead);
    // Seventeen entries: the address at index 0, then the 16 data bytes. Index 15 is thus the last
    // but one data byte, which the PC acknowledges, and index 16 the last, left unacknowledged to
    // tell the sender to stop.
    EXPECT_EQ(read.acknowledged.size(), 17U);
    EXPECT_TRUE(read.acknowledged.at(15));
    EXPECT_FALSE(read.acknowledged.at(16));
    // Measured from start to start, so the time of the request frame itself is included.
    EXPECT_EQ(read.start - on.monitor.frames.at(0).start >= 100ms, true);
}

TEST(Reply, FromASilentMonitorIsAllFf) {
    LinkBench on;
    on.monitor.wiring = IicMonitor::Wiring::NoMonitor;
    const Reply reply = read_memory(on.link, {.blocks = {{0xAE, 0x80}}, .block_size = 4});
    EXPECT_FALSE(reply.acknowledged);
    // Nobody pulls the released data line low, so each bit reads as 1. The bytes alone cannot tell
    // this from real FFh data; acknowledged can.
    EXPECT_THAT(reply.bytes, ElementsAre(0xFF, 0xFF, 0xFF, 0xFF));
}

TEST(LegacyFrames, GoOutWholeWhateverTheMonitorSays) {
    LinkBench on;
    LegacyLink legacy{on.lines, on.pc.clock};
    on.monitor.wiring = IicMonitor::Wiring::NoMonitor;
    legacy.start_com();
    legacy.exit_com();
    // Unlike in set_vcp, unacknowledged bytes stay in the checksum: 6E ^ 03 ^ 01 ^ A6 = CA
    // although nobody answered.
    EXPECT_THAT(on.monitor.texts(), ElementsAre("6E 03 01 A6 CA", "6E 03 01 5A 36"));
}

// A monitor that never takes the bus: every wait for it is bounded, and the reader reports the failure.
TEST(Slave, ReadersGiveUpOnAMasterThatNeverComes) {
    // Covers both ways a master can stay away: an idle bus and a clock line stuck low. That the
    // calls return at all shows that their waits end.
    for (const bool clock_held_low : {false, true}) {
        LinkBench on;
        on.monitor.holds_scl = clock_held_low;
        EXPECT_FALSE(byte_read(on.lines)) << clock_held_low;
        EXPECT_FALSE(byte_read1(on.lines)) << clock_held_low;
        EXPECT_FALSE(Abus_RECEIVE(on.lines, on.link.bus)) << clock_held_low;
    }
}

}  // namespace
}  // namespace crt
