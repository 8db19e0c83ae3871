// A serial line whose far end only listens, and writes down what it hears and when.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/hardware.h"

namespace crt::bench {

struct SerialByte {
    nanoseconds at{0};
    Byte byte = 0;
    int baud = 0;
};

class SerialRecorder : public SerialLine {
public:
    explicit SerialRecorder(const Timer& timer, std::string name = "COM1")
        : timer_(timer), name_(std::move(name)) {}

    // A broken port says so, as a real one does.
    void open(int rate) override;
    void close() override { open_ = false; }
    bool is_open() const override { return open_; }
    void transmit(Byte byte) override {
        if (open_) heard.push_back({.at = timer_.now(), .byte = byte, .baud = baud});
    }
    std::optional<Byte> receive() override;

    // "A5 01 A5 01"
    std::string text() const;

    // Forgets what was heard; the next timeline counts from now.
    void restart();

    // Each byte after the pause before it, in milliseconds: "+10 E4 +10 E4". The first pause counts from
    // the last restart.
    std::string timeline() const;

    std::vector<SerialByte> heard;
    std::deque<Byte> incoming;  // what the far end says, for the receive interrupt
    int baud = 0;
    int opened = 0;
    bool broken = false;  // a port that cannot be opened

private:
    const Timer& timer_;
    std::string name_;
    nanoseconds since_{0};
    bool open_ = false;
};

}  // namespace crt::bench
