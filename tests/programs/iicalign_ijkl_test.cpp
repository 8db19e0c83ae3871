/*
 * Starts four programs on the sample model without pressing a key and compares the title in row 0
 * and the menu bar in row 2 with a table of expected texts. The programs differ in how the title
 * is spaced, how the entries are laid out and how many dark shades end the row.
 */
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
    std::string right_shades;  // from column 61 to the end of the row
};

// Five light, six medium and so many dark shades.
std::string fading_out(int dark) {
    // These are the three shade characters of code page 437. Six dark ones and two spaces, or
    // seven and one, both make 19 characters, which from column 61 fill an 80-column row.
    return std::string(5, '\xB0') + std::string(6, '\xB1') + std::string(dark, '\xB2');
}

TEST(MemoryAndVcpChassis, StartOnTheirMenuBars) {
    const MenuBar cases[] = {
        {"iicalign-i", "<< IIC ADJUSTMENT  PROGRAM :BENCH.DAT",
         " DIST. ADJ    COLOR ADJ     COMMAND       EDIT        EEPROM        EXIT ", fading_out(6) + "  "},
        {"iicalign-k", "<< IIC ADJUSTMENT  PROGRAM :BENCH.DAT",
         " DIST. ADJ    COLOR ADJ     COMMAND       EDIT        EEPROM        EXIT ", fading_out(6) + "  "},
        {"iicalign-j", "<< IIC ADJUSTMENT  PROGRAM :   BENCH.DAT  >>",
         " DIST. ADJ    COLOR ADJ     COMMAND       EDIT        EEPROM        EXIT ", fading_out(7) + " "},
        {"iicalign-l", "<< IIC ADJUSTMENT  PROGRAM :BENCH.DAT",
         " DIST. ADJ        COMMAND          EDIT           EEPROM           EXIT ", fading_out(7) + " "},
    };
    for (const MenuBar& expected : cases) {
        Bench bench{expected.program};
        bench.with_sample_model().start();
        EXPECT_THAT(bench.row(0), HasSubstr(expected.title)) << expected.program;
        EXPECT_THAT(bench.row(2), HasSubstr(expected.items)) << expected.program;
        EXPECT_EQ(bench.row(0).substr(61), expected.right_shades) << expected.program;
    }
}

}  // namespace
}  // namespace crt::bench
