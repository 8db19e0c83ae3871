#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

// How long a program's bus takes for one set-feature frame of eight bytes, the pause after it included.
nanoseconds set_vcp_time(std::string_view program) {
    Bench bench{program};
    nanoseconds taken{};
    bench.with_sample_model().call([&](IicStation& station) {
        const nanoseconds start = bench.timer.now();
        station.link.set_vcp(Vcp::StoreSettings, 0);
        taken = bench.timer.now() - start;
    });
    EXPECT_THAT(bench.frames(), ::testing::ElementsAre("6E 50 84 03 EC 00 00 55")) << program;
    return taken;
}

// In units of 5 us: the slow set spends 125 on the start with its address, 98 on each further byte and 15 on
// the stop; iicalign-d waits 2 units instead of 10 before each acknowledge; the fast set spends 21, 19 and 2.
TEST(BusTiming, IsFastInBAndCAndSlowWithAShortAcknowledgeWaitInD) {
    constexpr nanoseconds kUnit = 5us;
    constexpr nanoseconds kPause = 5ms;
    EXPECT_EQ(set_vcp_time("iicalign-a"), (125 + 7 * 98 + 15) * kUnit + kPause);
    EXPECT_EQ(set_vcp_time("iicalign-d"), (125 + 7 * 98 + 15 - 8 * 8) * kUnit + kPause);
    EXPECT_EQ(set_vcp_time("iicalign-b"), (21 + 7 * 19 + 2) * kUnit + kPause);
    EXPECT_EQ(set_vcp_time("iicalign-c"), (21 + 7 * 19 + 2) * kUnit + kPause);
}

}  // namespace
}  // namespace crt::bench
