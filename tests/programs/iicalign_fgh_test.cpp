#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(IicalignFgh, HaveTheCounterCommands) {
    for (const std::string_view program : {"iicalign-f", "iicalign-g", "iicalign-h"}) {
        Bench bench{program};
        bench.with_sample_model().press('e');
        EXPECT_THAT(bench.find(" WRITE TIME "), ::testing::Optional(::testing::Field(&Point::x, 28)))
            << program;
    }
}

}  // namespace
}  // namespace crt::bench
