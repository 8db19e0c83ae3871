#include "platform/linux/tty_terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

#include "platform/text.h"

namespace crt {
namespace {

constexpr int kFewestRows = kRows - 1;

// The alternate screen, without wrapping at the margin so that nothing can scroll. A console that has no
// alternate screen is left cleared.
constexpr BorrowedTty::Screen kFullScreen{
    .enter = "\x1B[?1049h\x1B[?7l",
    .leave = "\x1B[0m\x1B[2J\x1B[H\x1B[?7h\x1B[?25h\x1B[?1049l",
};

winsize terminal_size() {
    winsize size{};
    ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
    return size;
}

// Keys arrive one by one and unchanged, but Ctrl-C and Ctrl-Z stay signals.
termios raw(termios modes) {
    cfmakeraw(&modes);
    modes.c_lflag |= ISIG;
    return modes;
}

[[noreturn]] void terminal_lost() {
    throw std::runtime_error{"The terminal is gone."};
}

void send(std::string_view text) {
    if (!write_fully(STDOUT_FILENO, text)) terminal_lost();
}

}  // namespace

TtyTerminal::TtyTerminal() {
    const std::string needed = formatted("; at least %dx%d is needed.", kColumns, kFewestRows);
    const winsize size = terminal_size();
    termios found{};
    if (isatty(STDOUT_FILENO) == 0 || tcgetattr(STDIN_FILENO, &found) != 0) {
        say_at_the_end("There is no terminal" + needed);
    } else if (size.ws_col < kColumns || size.ws_row < kFewestRows) {
        say_at_the_end(formatted("The terminal is %dx%d", size.ws_col, size.ws_row) + needed);
    } else if (!tty_.emplace(STDIN_FILENO, found, raw(found), kFullScreen).take()) {
        terminal_lost();
    }
}

void TtyTerminal::show(const TextMemory& screen) {
    // A program that waits for its monitor reads no key, and would otherwise outlive its terminal.
    pollfd input{.fd = STDIN_FILENO, .events = 0};
    if (poll(&input, 1, 0) > 0) terminal_lost();

    screen_ = screen;
    paint();
}

void TtyTerminal::paint() {
    must_start_over_ |= take_repaint_request();
    if (std::exchange(must_start_over_, false)) {
        const winsize size = terminal_size();
        painter_.start_over(size.ws_col, size.ws_row);
    }
    send(painter_.changes_to(screen_));
}

void TtyTerminal::bell() {
    send("\a");
}

KeyWord TtyTerminal::wait_for_key() {
    for (;;) {
        if (const std::optional<KeyWord> key = decoder_.take()) return *key;
        if (decoder_.patience()) {
            finish_sequence();
        } else if (await_input(std::nullopt)) {
            read_input();
        }
    }
}

std::optional<KeyWord> TtyTerminal::poll_key() {
    if (await_input(0ms)) read_input();
    finish_sequence();
    return decoder_.take();
}

void TtyTerminal::finish_sequence() {
    while (const std::optional<milliseconds> patience = decoder_.patience()) {
        if (await_input(patience)) {
            read_input();
        } else {
            decoder_.time_out();
        }
    }
}

// Repaints when a signal asks for it. Signals get through only inside ppoll, so that none can slip in
// between the look at the request and the wait.
bool TtyTerminal::await_input(std::optional<milliseconds> timeout) {
    const timespec limit{.tv_nsec = nanoseconds{timeout.value_or(0ms)}.count()};
    for (;;) {
        if (must_start_over_) paint();
        const SignalsHeld held;
        must_start_over_ = take_repaint_request();
        if (must_start_over_) continue;

        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        const int ready = ppoll(&input, 1, timeout ? &limit : nullptr, &held.usual_mask());
        if (ready >= 0) return ready > 0;
        if (errno != EINTR) terminal_lost();
    }
}

void TtyTerminal::read_input() {
    std::array<char, 256> bytes{};
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count > 0) {
        decoder_.feed({bytes.data(), static_cast<std::size_t>(count)});
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        terminal_lost();
    }
}

}  // namespace crt
