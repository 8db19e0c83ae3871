// What the simulated monitor has received, written down for a person as it arrives.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "bench/iic_monitor.h"
#include "bench/serial_recorder.h"

namespace crt::bench {

class WireLog {
public:
    // Starts the file afresh with a line that says what it holds.
    WireLog(const std::string& path, std::string_view program, const Timer& timer, const IicMonitor& monitor,
            const SerialRecorder& com1, const SerialRecorder& com2);
    WireLog(const WireLog&) = delete;
    WireLog& operator=(const WireLog&) = delete;
    ~WireLog() { catch_up(); }

    // Writes what came since the last call: each frame once it has ended, each serial byte at once.
    void catch_up();

private:
    void write_frame(const IicFrame& frame);
    void write_bytes(std::string_view line, const SerialRecorder& recorder, std::size_t& written);
    std::string seconds(nanoseconds at) const;

    std::ofstream out_;
    const Timer& timer_;
    const IicMonitor& monitor_;
    const SerialRecorder& com1_;
    const SerialRecorder& com2_;
    nanoseconds start_;
    std::size_t frames_written_ = 0;
    std::size_t com1_written_ = 0;
    std::size_t com2_written_ = 0;
};

// A terminal that brings the log up to date whenever the screen is shown, which a program does before it
// waits for anything. So the log keeps pace with the screen.
class LoggingTerminal final : public Terminal {
public:
    LoggingTerminal(Terminal& terminal, WireLog& log) : terminal_(terminal), log_(log) {}

    int VideoMode() const override { return terminal_.VideoMode(); }
    void show(const TextMemory& screen) override {
        log_.catch_up();
        terminal_.show(screen);
    }
    void bell() override { terminal_.bell(); }
    KeyWord wait_for_key() override { return terminal_.wait_for_key(); }
    std::optional<KeyWord> poll_key() override { return terminal_.poll_key(); }

private:
    Terminal& terminal_;
    WireLog& log_;
};

}  // namespace crt::bench
