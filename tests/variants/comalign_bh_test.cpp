/*
 * Runs two routines that take keys straight from the operator, a bar display and a single-item
 * adjustment, on a simulated bench. Each test builds its station inside the function given to
 * start_with, sets the working values there, and then presses keys from outside. The results come
 * back through the screen, the serial port and locals captured by reference, which are read after
 * the bench has ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/bench.h"
#include "variants/comalign-bh/displays.h"
#include "variants/comalign-bh/value_keys.h"

namespace crt {
namespace {

using bench::Bench;

// The position in this list is the item number: adjdat[1] is the value of H-POSI, and its code E3h
// is what the second test finds on the port.
const SerialChassis kChassis{
    .items{range127(" H-SIZE ", 0xE4), range127(" H-POSI ", 0xE3), range127(" V-SIZE ", 0xE6),
           range127(" V-POSI ", 0xE5), range63(" S_PCC ", 0xE7), range63(" TRAPEZOID ", 0xE8)},
};

// No menu reaches the display; it shows the working values until a key comes, and leaves the key unread.
TEST(FosDataDisplay, ShowsEachValueAsABarOf31CellsAndScaled) {
    Bench bench{"comalign-b"};
    bool key_left = false;
    bench.start_with([&](const Hardware& hardware) {
        SerialStation station{hardware, kChassis};
        // 64 is doubled to 128 and fills 16 of the 31 cells; 31 on the shorter range is multiplied
        // by four, to 124.
        station.items.adjdat[0] = 64;
        station.items.adjdat[4] = 31;
        comalign_bh::all1(station);
        key_left = station.keyboard.key_waiting();
    });
    EXPECT_EQ(bench.row(6).substr(38, 24), " << FOS DATA DISPLAY >> ");
    EXPECT_EQ(bench.row(8).substr(28, 45),
              " H-SIZE: \xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2"
              "\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0  128");
    EXPECT_EQ(bench.row(16).substr(28, 8), " SPCC  :");
    EXPECT_EQ(bench.row(16).substr(37 + 14, 2), "\xB2\xB0");  // 31 of 63: 15 dark cells
    EXPECT_EQ(bench.row(16).substr(70, 3), "124");
    EXPECT_EQ(bench.cell({37, 8}).attribute, kBlueOnGrey);
    bench.press(KeyWord::Esc);
    ASSERT_TRUE(bench.ended());
    EXPECT_TRUE(key_left);
}

TEST(SingleBarKeysOfComalignF, SendTheItemAfterEveryKey) {
    Bench bench{"comalign-f"};
    std::vector<Key> keys;
    bench.start_with([&](const Hardware& hardware) {
        SerialStation station{hardware, kChassis};
        station.com.init_sio();
        station.items.adjdat[1] = 64;
        station.items.adjno = 1;
        // Five calls use up the three keys pressed below: two characters each for Up and Right,
        // one for x.
        for (int n = 0; n < 5; ++n)
            keys.push_back(comalign_bh::data1keycheck_sending_every_key(station, {.item = 1}));
    });
    bench.com1.restart();
    bench.press(KeyWord::Up, KeyWord::Right, 'x');
    ASSERT_TRUE(bench.ended());
    // An extended key is two characters, and each is a key here.
    EXPECT_THAT(keys, ::testing::ElementsAre(Key::Prefix, Key::Up, Key::Prefix, Key::Right, key_of('X')));
    // Code and value each go out twice per key. The value stays 40h through the first three keys,
    // and Right raises it to 41h before its own sending.
    EXPECT_EQ(bench.com1.text(), "E3 E3 40 40 E3 E3 40 40 E3 E3 40 40 E3 E3 41 41 E3 E3 41 41");
}

}  // namespace
}  // namespace crt
