// A terminal in memory. The program runs on a thread of its own; the test and the program take turns, so
// that the program runs only between a key being given and its waiting for the next one.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/hardware.h"

namespace crt::bench {

// Thrown into the program when the test is over.
struct BenchClosed : std::runtime_error {
    BenchClosed() : std::runtime_error{"the bench is closed"} {}
};

class MemoryTerminal : public Terminal {
public:
    int VideoMode() const override { return video_mode; }
    void show(const TextMemory& screen) override;
    void bell() override;
    KeyWord wait_for_key() override;
    std::optional<KeyWord> poll_key() override;

    // The test's side. Gives the keys and waits until the program has used them all and waits for more, or
    // has ended.
    void give(const std::vector<KeyWord>& keys);
    void program_ended();
    void close();

    TextMemory shown() const;

    // Whether any picture shown so far had the text in one of its rows: for what stands only for a while.
    bool showed(std::string_view text) const;
    int bells() const;

    int video_mode = Terminal::kColorText80;

    // Whether a look for a key that finds none hands the turn to the test, as waiting for one does. By
    // default it does; a test that lets a sweep run for a while says when.
    std::function<bool()> pauses_on_empty_poll = [] { return true; };

private:
    // Hands the turn to the test until it gives keys; the lock is held on entry and on return.
    void hand_over(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<KeyWord> keys_;
    TextMemory shown_;
    std::set<std::string, std::less<>> rows_seen_;
    int bells_ = 0;
    bool waiting_ = false;
    int turns_given_ = 0;        // by the test, with keys or without
    int turns_handed_over_ = 0;  // by the program
    bool ended_ = false;
    bool closed_ = false;
};

}  // namespace crt::bench
