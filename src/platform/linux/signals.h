// What has to be put back however the program ends. A signal can come at any moment, a crash included, so the
// handlers do this work themselves, from the one piece of state that has to be global.
#pragma once

#include <termios.h>

#include <atomic>
#include <csignal>
#include <string_view>

namespace crt {

// Ctrl-C, SIGTERM, SIGHUP and crashes give everything back and end the program; Ctrl-Z gives the terminal
// back until the program is resumed.
void install_signal_handlers();

// Puts a terminal or a serial port into the modes wanted, and back into the modes found on destruction.
class BorrowedTty {
public:
    // Escape sequences for the standard output, if the tty is the operator's screen.
    struct Screen {
        std::string_view enter;
        std::string_view leave;
    };

    BorrowedTty(int fd, const termios& found, const termios& wanted, Screen screen = {});
    BorrowedTty(const BorrowedTty&) = delete;
    BorrowedTty& operator=(const BorrowedTty&) = delete;
    ~BorrowedTty();

    // Both are safe in a signal handler.
    bool take();
    void give_back();

    bool is_screen() const { return !screen_.enter.empty(); }

private:
    int fd_;
    termios found_;
    termios wanted_;
    Screen screen_;
    std::atomic<bool> taken_ = false;
};

// Keeps a line for the standard error, to be written when the screen is the shell's again.
void say_at_the_end(std::string_view line);
void say_it_now();

// Whether the terminal was resized or the program resumed since the last call.
bool take_repaint_request();

// Holds back the signals that can wait, for as long as it lives.
class SignalsHeld {
public:
    SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld();

    const sigset_t& usual_mask() const { return usual_; }

private:
    sigset_t usual_{};
};

// All of the text, or false. Safe in a signal handler.
bool write_fully(int fd, std::string_view text);

}  // namespace crt
