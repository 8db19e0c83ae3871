// Every menu item of iicalign-b, -c and -d opens, gives way to Esc, and leaves the program at its menus.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"

namespace crt::bench {
namespace {

using enum KeyWord;

void leave_each_item(std::string_view program, const IicChassis& chassis) {
    for (const auto& menu : chassis.menus.pull_downs) {
        if (menu.text == "   QUIT    ") continue;
        for (const auto& item : menu.items) {
            Bench bench{program};
            bench.with_sample_model().choose(menu.text, item.text);
            for (int key = 0; key < 4; ++key) bench.press(bench.find("( Y / N )") ? Press{'y'} : Press{Esc});
            bench.choose("   QUIT    ", "  QUIT  ").press('y');
            EXPECT_EQ(bench.exit_code(), 1) << program << item.text;
        }
    }
}

TEST(EveryMenuItem, GivesWayToEsc) {
    leave_each_item("iicalign-b", programs::iicalign_b_chassis);
    leave_each_item("iicalign-c", programs::iicalign_c_chassis);
    leave_each_item("iicalign-d", programs::iicalign_d_chassis);
}

}  // namespace
}  // namespace crt::bench
