// A program started on a pseudo-terminal of a chosen size, as an operator would start it from a shell: the
// terminal is its controlling terminal and its standard input and output; its standard error is kept apart.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crt {

class PseudoTerminal {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kPatience{10'000};

    PseudoTerminal(int columns, int rows) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        grantpt(master_);
        unlockpt(master_);
        std::array<char, 64> name{};
        ptsname_r(master_, name.data(), name.size());  // ptsname's buffer is shared by every thread
        slave_path_ = name.data();
        const winsize size{.ws_row = static_cast<unsigned short>(rows),
                           .ws_col = static_cast<unsigned short>(columns)};
        ioctl(master_, TIOCSWINSZ, &size);
        watcher_ = open(slave_path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);  // keeps the modes readable
        found_ = modes();
    }

    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    ~PseudoTerminal() {
        if (child_ > 0 && !status_) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        close(watcher_);
        close(master_);
        if (errors_ >= 0) close(errors_);
    }

    // Starts the program in the folder, with no argument and the environment of the tests.
    void start(const std::filesystem::path& program, const std::filesystem::path& folder) {
        int error_pipe[2];
        if (pipe2(error_pipe, O_CLOEXEC) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            setsid();
            const int slave = open(slave_path_.c_str(), O_RDWR);
            ioctl(slave, TIOCSCTTY, 0);
            dup2(slave, STDIN_FILENO);
            dup2(slave, STDOUT_FILENO);
            dup2(error_pipe[1], STDERR_FILENO);
            if (chdir(folder.c_str()) == 0) execl(program.c_str(), program.c_str(), nullptr);
            _exit(127);
        }
        close(error_pipe[1]);
        errors_ = error_pipe[0];
        fcntl(errors_, F_SETFL, O_NONBLOCK);  // so that a running program's errors can be read as well
    }

    void type(std::string_view keys) const {
        if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) return;
    }

    void resize(int columns, int rows) const {
        const winsize size{.ws_row = static_cast<unsigned short>(rows),
                           .ws_col = static_cast<unsigned short>(columns)};
        ioctl(master_, TIOCSWINSZ, &size);
    }

    // Reads what the program sends until a row of the screen shows the text; false when none has in time.
    bool await_shown(std::string_view text) { return await_shown(text, Clock::now() + kPatience); }
    bool await_shown(std::string_view text, Clock::time_point deadline) {
        while (!shows(text)) {
            if (!read_some(deadline)) return false;
        }
        seen_ = screen_.size();
        return true;
    }

    // The row as the terminal shows it now.
    std::string row(int y) const {
        std::string text;
        for (const std::string& cell : cells_.at(y)) text += cell;
        return text;
    }

    // Reads what the program sends until the bytes have come, after those that the last wait saw; false when
    // they have not in time.
    bool await(std::string_view text) {
        const auto deadline = Clock::now() + kPatience;
        while (screen_.find(text, seen_) == std::string::npos) {
            if (!read_some(deadline)) return false;
        }
        seen_ = screen_.find(text, seen_) + text.size();
        return true;
    }

    // Reads all that the program sends until then.
    void read_until(Clock::time_point deadline) {
        while (Clock::now() < deadline) read_some(deadline);
    }

    // The exit status once the program has ended; nothing while it runs.
    std::optional<int> status() {
        int status = 0;
        if (!status_ && waitpid(child_, &status, WNOHANG) == child_) status_ = status;
        return status_;
    }

    // The exit status once the program has ended, with all that it sent.
    std::optional<int> await_end() {
        const auto deadline = Clock::now() + kPatience;
        while (!status() && Clock::now() < deadline) read_some(Clock::now() + std::chrono::milliseconds{20});
        while (read_some(Clock::now() + std::chrono::milliseconds{20})) continue;
        return status_;
    }

    // All that the program has sent to the terminal, and to its standard error.
    const std::string& screen() const { return screen_; }
    std::string errors() const {
        std::string text(4096, '\0');
        const ssize_t count = read(errors_, text.data(), text.size());
        text.resize(count > 0 ? count : 0);
        return text;
    }

    // The terminal's modes now, and as they were before the program started.
    termios modes() const {
        termios modes{};
        tcgetattr(watcher_, &modes);
        return modes;
    }
    const termios& found() const { return found_; }

    pid_t pid() const { return child_; }

    // The terminal's device, for a program to open as a serial line.
    const std::string& device() const { return slave_path_; }

private:
    bool read_some(Clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd output{.fd = master_, .events = POLLIN};
        if (left.count() <= 0 || poll(&output, 1, static_cast<int>(left.count())) <= 0) return false;
        char bytes[4096];
        const ssize_t count = read(master_, bytes, sizeof bytes);
        if (count <= 0) return false;
        screen_.append(bytes, count);
        interpret({bytes, static_cast<std::size_t>(count)});
        return true;
    }

    bool shows(std::string_view text) const {
        for (int y = 0; y < static_cast<int>(cells_.size()); ++y) {
            if (row(y).find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Just enough of a terminal for the painter: cursor moves, clearing, text in UTF-8.
    void interpret(std::string_view bytes) {
        pending_ += bytes;
        std::size_t i = 0;
        while (i < pending_.size()) {
            const unsigned char c = pending_[i];
            std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            if (c == 0x1B) {
                length = pending_.find_first_of("ABCDEFGHJKSTfhlmnsu", i + 2);
                if (length == std::string::npos) break;
                length = length + 1 - i;
                escape(std::string_view{pending_}.substr(i + 2, length - 2));
            } else if (i + length > pending_.size()) {
                break;
            } else if (c == '\r') {
                x_ = 0;
            } else if (c == '\n') {
                ++y_;
            } else if (c == '\t') {
                x_ = (x_ / 8 + 1) * 8;
            } else if (c >= ' ') {
                if (y_ < static_cast<int>(cells_.size()) && x_ < static_cast<int>(cells_[y_].size())) {
                    cells_[y_][x_] = pending_.substr(i, length);
                }
                ++x_;
            }
            i += length;
        }
        pending_.erase(0, i);
    }

    void escape(std::string_view sequence) {
        const char command = sequence.back();
        if (command == 'H') {
            const std::size_t semicolon = sequence.find(';');
            y_ = std::atoi(std::string{sequence.substr(0, semicolon)}.c_str()) - 1;
            x_ = std::atoi(std::string{sequence.substr(semicolon + 1)}.c_str()) - 1;
        } else if (command == 'J') {
            for (auto& line : cells_) line.assign(line.size(), " ");
        }
    }

    int master_ = -1;
    int watcher_ = -1;
    int errors_ = -1;
    std::string slave_path_;
    termios found_{};
    pid_t child_ = -1;
    std::optional<int> status_;
    std::string screen_;
    std::size_t seen_ = 0;
    std::string pending_;
    std::vector<std::vector<std::string>> cells_ = std::vector(25, std::vector<std::string>(80, " "));
    int x_ = 0;
    int y_ = 0;
};

}  // namespace crt
