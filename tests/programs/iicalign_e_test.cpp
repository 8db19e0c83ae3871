#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(IicalignE, HasItsOwnMenuTree) {
    Bench bench{"iicalign-e"};
    bench.with_sample_model().press('e');  // the bar's hot keys do not spell its items
    EXPECT_THAT(bench.row(6), HasSubstr("  FACT._ON  "));
    EXPECT_THAT(bench.row(10), HasSubstr(" CUR MD DEL."));
    bench.press(Esc, 'q');
    EXPECT_THAT(bench.row(4), HasSubstr(" MODEL SAVE "));
    EXPECT_THAT(bench.row(11), HasSubstr("  2AB INFO  "));
    bench.press(Esc, Right, Right, Right, Right, Enter);
    EXPECT_THAT(bench.row(10), HasSubstr(" ST7 EEP RD2"));
}

}  // namespace
}  // namespace crt::bench
