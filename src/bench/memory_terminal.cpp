/*
 * Passes the turn between the program's thread and the test's under one mutex and condition
 * variable. The program hands over when it finds no key; the test gives keys or an empty turn and
 * waits until the program has handed over anew or ended. Closing the terminal ends the program's
 * wait with an exception.
 */
#include "bench/memory_terminal.h"

#include <algorithm>

namespace crt::bench {

void MemoryTerminal::show(const TextMemory& screen) {
    constexpr std::size_t kRowsRemembered = 100'000;  // enough for any test, bounded for a long soak
    const std::lock_guard lock{mutex_};
    shown_ = screen;
    // Past the limit the current screen is still updated, but showed no longer learns new rows.
    if (rows_seen_.size() > kRowsRemembered) return;
    for (const auto& row : screen.rows) {
        std::string text;
        for (const Cell& cell : row) text += cell.glyph;
        rows_seen_.insert(std::move(text));
    }
}

bool MemoryTerminal::showed(std::string_view text) const {
    const std::lock_guard lock{mutex_};
    return std::ranges::any_of(rows_seen_,
                               [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

void MemoryTerminal::bell() {
    const std::lock_guard lock{mutex_};
    ++bells_;
}

void MemoryTerminal::hand_over(std::unique_lock<std::mutex>& lock) {
    waiting_ = true;
    ++turns_handed_over_;
    changed_.notify_all();
    const int turns_given = turns_given_;
    // The turn counter lets an empty turn end the wait; wait_for_key then finds no key and hands
    // over again.
    changed_.wait(lock, [&] { return !keys_.empty() || closed_ || turns_given_ != turns_given; });
    waiting_ = false;
    if (closed_) throw BenchClosed{};
}

KeyWord MemoryTerminal::wait_for_key() {
    std::unique_lock lock{mutex_};
    if (closed_) throw BenchClosed{};
    while (keys_.empty()) hand_over(lock);
    const KeyWord key = keys_.front();
    keys_.pop_front();
    return key;
}

std::optional<KeyWord> MemoryTerminal::poll_key() {
    std::unique_lock lock{mutex_};
    if (closed_) throw BenchClosed{};
    if (keys_.empty()) {
        // The callback runs without the lock, so it can call the terminal without blocking on its
        // own thread's mutex.
        lock.unlock();
        const bool pause = pauses_on_empty_poll();
        lock.lock();
        if (!pause) return std::nullopt;
        hand_over(lock);

        // A turn without keys lets a screen that looks for them run on.
        if (keys_.empty()) return std::nullopt;
    }
    const KeyWord key = keys_.front();
    keys_.pop_front();
    return key;
}

void MemoryTerminal::give(const std::vector<KeyWord>& keys) {
    std::unique_lock lock{mutex_};
    keys_.insert(keys_.end(), keys.begin(), keys.end());
    ++turns_given_;
    const int handed_over = turns_handed_over_;
    changed_.notify_all();
    // waiting_ may still be true from before this turn. If 5 handovers were counted, only the
    // sixth shows that the program has run and come back.
    changed_.wait(lock,
                  [&] { return (waiting_ && keys_.empty() && turns_handed_over_ != handed_over) || ended_; });
}

void MemoryTerminal::program_ended() {
    const std::lock_guard lock{mutex_};
    ended_ = true;
    changed_.notify_all();
}

void MemoryTerminal::close() {
    const std::lock_guard lock{mutex_};
    closed_ = true;
    changed_.notify_all();
}

TextMemory MemoryTerminal::shown() const {
    const std::lock_guard lock{mutex_};
    return shown_;
}

int MemoryTerminal::bells() const {
    const std::lock_guard lock{mutex_};
    return bells_;
}

}  // namespace crt::bench
