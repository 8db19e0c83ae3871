#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

using ::testing::HasSubstr;

struct MenuBar {
    std::string_view program;
    std::string_view title;
    std::string_view items;
};

TEST(MemoryAndVcpChassis, StartOnTheirMenuBars) {
    const MenuBar cases[] = {
        {"iicalign-i", "<< IIC ADJUSTMENT  PROGRAM :BENCH.DAT",
         " DIST. ADJ    COLOR ADJ     COMMAND       EDIT        EEPROM        EXIT "},
        {"iicalign-k", "<< IIC ADJUSTMENT  PROGRAM :BENCH.DAT",
         " DIST. ADJ    COLOR ADJ     COMMAND       EDIT        EEPROM        EXIT "},
        {"iicalign-j", "<< IIC ADJUSTMENT  PROGRAM :   BENCH.DAT  >>",
         " DIST. ADJ    COLOR ADJ     COMMAND       EDIT        EEPROM        EXIT "},
        {"iicalign-l", "<< IIC ADJUSTMENT  PROGRAM :BENCH.DAT",
         " DIST. ADJ        COMMAND          EDIT           EEPROM           EXIT "},
    };
    for (const MenuBar& expected : cases) {
        Bench bench{expected.program};
        bench.with_sample_model().start();
        EXPECT_THAT(bench.row(0), HasSubstr(expected.title)) << expected.program;
        EXPECT_THAT(bench.row(2), HasSubstr(expected.items)) << expected.program;
    }
}

}  // namespace
}  // namespace crt::bench
