#include "serial/com_port.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "serial/dialogs.h"
#include "serial/messages.h"

namespace crt {
namespace {

using bench::Bench;
using enum KeyWord;

struct Elsewhere : InterruptHandler {
    void isr() override {}
};

TEST(ComPort, OpensCom1At9600WithTheReceiveInterruptHooked) {
    Bench bench{"comalign-a"};
    Pc pc{bench.hardware()};
    ComPort com{pc.ports, 1};
    com.init_sio();
    EXPECT_TRUE(bench.com1.is_open());
    EXPECT_EQ(bench.com1.baud, 9600);
    EXPECT_EQ(pc.ports.getvect(0x0C), &com);
    EXPECT_EQ(pc.ports.inportb(0x21), 0xB8 & 0xEF);

    com.outchar(0x1E3);  // only the low byte goes out
    EXPECT_EQ(bench.com1.text(), "E3");
}

TEST(ComPort, ReceivedBytesLandInTheRingAndItsLastCellIsNeverUsed) {
    Bench bench{"comalign-a"};
    Pc pc{bench.hardware()};
    ComPort com{pc.ports, 0};
    com.init_sio();
    bench.com1.incoming = {0x11, 0x22};
    pc.clock.delay(1ms);
    ASSERT_FALSE(com.is_empty());
    EXPECT_EQ(com.pop_data(), 0x11);
    EXPECT_EQ(com.pop_data(), 0x22);
    EXPECT_TRUE(com.is_empty());

    // 1790 bytes more bring the write position round to where reading stands.
    for (int n = 0; n < 1790; ++n) com.push_data(0xAA);
    EXPECT_TRUE(com.is_empty());
    com.push_data(0x55);
    EXPECT_EQ(com.pop_data(), 0x55);
}

TEST(ComPort, ADeadPortNeverHoldsUpTheSender) {
    Bench bench{"comalign-a"};
    bench.com1.broken = true;
    Pc pc{bench.hardware()};
    ComPort com{pc.ports, 1};
    com.init_sio();
    com.outchar(0xF1);
    EXPECT_TRUE(com.dead());
    EXPECT_TRUE(bench.com1.heard.empty());
}

// A small chassis of the test's own, to run the port dialog on.
const SerialChassis kTwoPorts{.items{range127(" H-SIZE ", 0xE4)}, .baud = 1};

TEST(PortDialog, SwitchingPortsGivesBackTheVectorsAndTheMaskFound) {
    Bench bench{"comalign-a"};
    Elsewhere irq4;
    Elsewhere irq3;
    std::vector<InterruptHandler*> vectors;
    int mask = 0;
    bench.start_with([&](const Hardware& hardware) {
        SerialStation station{hardware, kTwoPorts};
        station.ports.setvect(0x0C, &irq4);
        station.ports.setvect(0x0B, &irq3);
        station.com.init_sio();
        for (int visit = 0; visit < 3; ++visit) set_para(station, {.offers_rates = true});
        EXPECT_EQ(station.ports.getvect(0x0B), &station.com);
        station.com.fin_sio();
        vectors = {station.ports.getvect(0x0C), station.ports.getvect(0x0B)};
        mask = station.ports.inportb(0x21);
    });
    bench.press(Right, Enter).press(Left, Enter).press(Up, Right, Down, Left, Enter);
    ASSERT_TRUE(bench.ended());
    EXPECT_THAT(vectors, ::testing::ElementsAre(&irq4, &irq3));
    EXPECT_EQ(mask, 0xB8);

    // Each Enter sent A3h once on the port it chose; the last one also chose 2400 Bd on the second page.
    EXPECT_EQ(bench.com1.text(), "A3");
    EXPECT_EQ(bench.com2.text(), "A3 A3");
    EXPECT_EQ(bench.com2.baud, 2400);
}

}  // namespace
}  // namespace crt
