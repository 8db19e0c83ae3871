/*
 * Gives the terminal and the serial ports back when the program ends or is suspended, from inside
 * a signal handler if need be. Each BorrowedTty enters itself in a small global table; the
 * handlers walk it, restore the modes found, and for an ending signal also write the stored last
 * lines before raising the signal again. What the handlers share with the rest is atomics and
 * fixed arrays in one object, so they need neither heap nor lock. A repaint is merely flagged
 * here, and collected later by take_repaint_request.
 */
#include "platform/linux/signals.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/text.h"

namespace crt {
namespace {

constexpr std::array kRequestsToEnd{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
constexpr std::array kCrashes{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::array kTerminalEvents{SIGTSTP, SIGCONT, SIGWINCH};

struct HandlerState {
    std::array<std::atomic<BorrowedTty*>, 3> borrowed{};  // the screen, COM1 and COM2
    std::array<char, 2048> last_words{};
    std::atomic<std::size_t> last_words_size = 0;
    std::atomic<bool> repaint_requested = false;
    alignas(64) std::array<char, 1 << 16> stack{};  // a crash may have used up the ordinary one
};

constinit HandlerState state;  // NOLINT(*-avoid-non-const-global-variables): a handler takes no arguments

// Registers with (nullptr, this) and unregisters with (this, nullptr). If no slot holds the value
// sought, nothing changes, so a fourth borrower would have only its destructor to restore it.
void swap_borrowed(BorrowedTty* out, BorrowedTty* in) {
    auto* slot = std::find(state.borrowed.begin(), state.borrowed.end(), out);
    if (slot != state.borrowed.end()) *slot = in;
}

template <class Action>
void for_each_borrowed(Action action) {
    for (BorrowedTty* tty : state.borrowed) {
        if (tty != nullptr) action(*tty);
    }
}

void on_end(int signal) {
    for_each_borrowed([](BorrowedTty& tty) { tty.give_back(); });
    say_it_now();

    // The signal again, now to end the program as it would have; a handler has no one to tell of a failure.
    static_cast<void>(std::signal(signal, SIG_DFL));
    // A signal is blocked while its own handler runs, so this one stays pending and strikes on
    // return. The parent then sees a death by SIGTERM, for example, not an ordinary exit.
    static_cast<void>(std::raise(signal));
}

void on_terminal_event(int signal) {
    // The interrupted code may be between a failed call and its look at errno.
    const int saved_errno = errno;
    for_each_borrowed([signal](BorrowedTty& tty) {
        if (tty.is_screen() && signal == SIGTSTP) tty.give_back();
        if (tty.is_screen() && signal == SIGCONT) tty.take();
    });
    // SIGSTOP cannot be caught, so the process halts here with the screen already given back.
    // SIGCONT wakes it, but stays masked until this handler returns; its own run then takes the
    // screen again.
    if (signal == SIGTSTP) static_cast<void>(std::raise(SIGSTOP));
    state.repaint_requested = true;
    errno = saved_errno;
}

void handle(std::span<const int> signals, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    // SA_RESTART resumes an interrupted read or write, but poll and ppoll still fail with EINTR.
    action.sa_flags = SA_ONSTACK | SA_RESTART;
    for (const int event : kTerminalEvents) sigaddset(&action.sa_mask, event);
    for (const int signal : signals) sigaction(signal, &action, nullptr);
}

}  // namespace

void install_signal_handlers() {
    const stack_t stack{.ss_sp = state.stack.data(), .ss_flags = 0, .ss_size = state.stack.size()};
    sigaltstack(&stack, nullptr);
    handle(kRequestsToEnd, on_end);
    handle(kCrashes, on_end);
    handle(kTerminalEvents, on_terminal_event);
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));  // a file size limit is a failed write like any other
}

BorrowedTty::BorrowedTty(int fd, const termios& found, const termios& wanted, Screen screen)
    : fd_(fd), found_(found), wanted_(wanted), screen_(screen) {
    // Registered before take() changes anything; until then taken_ is false and a handler's
    // give_back does nothing.
    swap_borrowed(nullptr, this);
}

BorrowedTty::~BorrowedTty() {
    // Still registered during the restoration, so a signal in the middle of it can finish the job.
    give_back();
    swap_borrowed(this, nullptr);
}

bool BorrowedTty::take() {
    // Set before the modes change: a signal just after tcsetattr must find something to give back.
    // It also stays set when a step fails, so that the destructor undoes the other.
    taken_ = true;
    return tcsetattr(fd_, TCSANOW, &wanted_) == 0 && write_fully(STDOUT_FILENO, screen_.enter);
}

// What was written leaves at the settings it was written for.
void BorrowedTty::give_back() {
    if (!taken_) return;
    write_fully(STDOUT_FILENO, screen_.leave);
    while (tcsetattr(fd_, TCSADRAIN, &found_) != 0 && errno == EINTR) continue;
    // Cleared last, so an ending signal that breaks in repeats the restoration instead of skipping
    // it.
    taken_ = false;
}

void say_at_the_end(std::string_view line) {
    std::size_t size = state.last_words_size;
    // A line is kept whole or dropped, newline included: with 2000 bytes stored, 47 more fit and
    // 48 do not.
    if (size + line.size() >= state.last_words.size()) return;
    for (const char c : line) state.last_words[size++] = is_control(c) ? '?' : c;
    state.last_words[size++] = '\n';
    // Published after the text is in place, so a handler that breaks in sees complete lines only.
    state.last_words_size = size;
}

void say_it_now() {
    // The exchange empties the store, so a second call does not repeat the lines.
    write_fully(STDERR_FILENO, {state.last_words.data(), state.last_words_size.exchange(0)});
}

bool take_repaint_request() {
    return state.repaint_requested.exchange(false);
}

SignalsHeld::SignalsHeld() {
    // Crash signals are not held back. The earlier mask is saved for the destructor and for ppoll,
    // which can lift the block just for its wait.
    sigset_t held{};
    for (const int signal : kRequestsToEnd) sigaddset(&held, signal);
    for (const int signal : kTerminalEvents) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &usual_);
}

SignalsHeld::~SignalsHeld() {
    pthread_sigmask(SIG_SETMASK, &usual_, nullptr);
}

bool write_fully(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written >= 0) {
            // A write may take only part: if 60 of 100 bytes go, the loop continues with the other
            // 40.
            text.remove_prefix(written);
        } else if (errno == EAGAIN) {
            pollfd writable{.fd = fd, .events = POLLOUT};
            poll(&writable, 1, -1);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace crt
