/*
 * Feeds a Keyboard from a queue of keys and checks what its ways of reading give. getch() splits
 * an extended key into a zero and a second character, while inkey() takes a whole key word. Both
 * work on the same half-read key, so mixing them is tested too.
 */
#include "platform/keyboard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

namespace crt {
namespace {

using enum KeyWord;

// Keys that have been typed ahead.
class TypedAhead : public Terminal {
public:
    explicit TypedAhead(std::deque<KeyWord> keys) : keys_(std::move(keys)) {}

    int VideoMode() const override { return kColorText80; }
    void show(const TextMemory&) override {}
    void bell() override {}
    // Does not wait: the queue must still hold a key, so a test has to type ahead as many as it
    // reads.
    KeyWord wait_for_key() override { return *poll_key(); }
    std::optional<KeyWord> poll_key() override {
        if (keys_.empty()) return std::nullopt;
        const KeyWord key = keys_.front();
        keys_.pop_front();
        return key;
    }

private:
    std::deque<KeyWord> keys_;
};

TEST(Keyboard, GivesAnExtendedKeyAsTwoCharacters) {
    TypedAhead terminal{{Up, printing_key('y'), F10}};
    int waits = 0;
    Keyboard keyboard{terminal, [&] { ++waits; }};
    EXPECT_EQ(keyboard.getch(), '\0');
    EXPECT_EQ(keyboard.getch(), '\x48');
    EXPECT_EQ(keyboard.getch(), 'y');
    EXPECT_EQ(keyboard.inkey(), F10);
    EXPECT_EQ(waits, 3);  // the screen is shown before each wait, and the second half needs none
}

TEST(Keyboard, AKeyWordDropsTheUnreadSecondHalfOfAnExtendedKey) {
    TypedAhead terminal{{PgDn, Enter}};
    Keyboard keyboard{terminal, [] {}};
    // The zero of PgDn is read and its second character is still pending; inkey() discards that
    // and goes on to Enter.
    EXPECT_EQ(keyboard.getch(), '\0');
    EXPECT_EQ(keyboard.inkey(), Enter);
}

TEST(Keyboard, LooksForAKeyWithoutTakingIt) {
    TypedAhead terminal{{Esc}};
    Keyboard keyboard{terminal, [] {}};
    EXPECT_TRUE(keyboard.key_waiting());
    EXPECT_TRUE(keyboard.key_waiting());
    EXPECT_EQ(keyboard.inkey(), Esc);
    EXPECT_FALSE(keyboard.key_waiting());
}

}  // namespace
}  // namespace crt
