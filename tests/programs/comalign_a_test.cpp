#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

using enum KeyWord;
using ::testing::HasSubstr;

TEST(ComalignA, StartsAt9600OnCom1WithTheWorkName) {
    Bench bench{"comalign-a"};
    bench.disk.put("MNT.WRK", "ABCDEFGHIJ.DAT\r\n");
    bench.start();
    EXPECT_EQ(bench.row(0).substr(0, 18),
              "\xB2\xB2\xB2\xB2\xB2\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB0\xB0\xB0\xB0\xB0\xB0");
    EXPECT_EQ(bench.row(0).substr(18, 42), "<< ADJUSTMENT  PROGRAM :   ABCDEFGHIJ.DAT>");
    EXPECT_THAT(bench.row(2),
                HasSubstr("  HOLD / FOS      COMMAND       COLOR  ADJ      EEPROM        COM / EXIT "));
    EXPECT_EQ(bench.com1.baud, 9600);
    EXPECT_EQ(bench.com1.opened, 1);
}

TEST(ComalignA, ValueKeySendsCommandAndValueTwice) {
    Bench bench{"comalign-a"};
    bench.choose(" HOLD / FOS", " FOS    ADJ");
    bench.com1.restart();
    bench.press(Right);
    EXPECT_EQ(bench.com1.timeline(), "+20 E4 +10 E4 +10 41 +10 41");
}

}  // namespace
}  // namespace crt::bench
