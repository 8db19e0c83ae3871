// The seam: all that a program asks of the machine under it. Linux stands behind it in a shipped program,
// the simulated monitor takes the ports under ./run, and the tests swap the terminal and the timer too.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/disk.h"
#include "platform/keys.h"
#include "platform/text_memory.h"

namespace crt {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

class Terminal {
public:
    static constexpr int kColorText80 = 3;
    static constexpr int kText40 = 1;

    virtual ~Terminal() = default;

    // The PC's video mode that the terminal is good for.
    virtual int VideoMode() const = 0;
    virtual void show(const TextMemory& screen) = 0;
    virtual void bell() = 0;
    virtual KeyWord wait_for_key() = 0;
    virtual std::optional<KeyWord> poll_key() = 0;
};

class Timer {
public:
    virtual ~Timer() = default;

    // On a clock that never goes back.
    virtual nanoseconds now() const = 0;

    // May return early, when the terminal needs attention.
    virtual void sleep_until(nanoseconds deadline) = 0;

    // For waits that are too short to sleep through.
    virtual void spin(nanoseconds duration) = 0;
};

// What the operator is told of a port that failed, line by line.
using Notice = std::vector<std::string>;

class Port {
public:
    virtual ~Port() = default;

    std::optional<Notice> take_notice() { return std::exchange(notice_, std::nullopt); }

protected:
    void post(Notice notice) { notice_ = std::move(notice); }

private:
    std::optional<Notice> notice_;
};

// The pins of a parallel port.
class ParallelPort : public Port {
public:
    // The status of a port that is not there: bit 4 set, and neither bus line seen low.
    static constexpr Byte kMissing = 0x10;

    virtual void write_data(Byte data) = 0;
    virtual Byte read_status() = 0;
};

// The line behind a UART: 8 data bits, no parity, 1 stop bit.
class SerialLine : public Port {
public:
    virtual void open(int baud) = 0;
    virtual void close() = 0;

    // False before open(), after close() and after any failure.
    virtual bool is_open() const = 0;
    virtual void transmit(Byte byte) = 0;

    // Never waits.
    virtual std::optional<Byte> receive() = 0;
};

struct Connectors {
    ParallelPort& lpt1;
    SerialLine& com1;
    SerialLine& com2;
};

struct Hardware {
    Terminal& terminal;
    Timer& timer;
    Disk& disk;
    Connectors connectors;
};

}  // namespace crt
