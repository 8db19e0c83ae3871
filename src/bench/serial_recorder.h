// A serial line whose far end only listens, and writes down what it hears and when.
#pragma once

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
    explicit SerialRecorder(const Timer& timer) : timer_(timer) {}

    void open(int rate) override {
        baud = rate;
        open_ = !broken;
        ++opened;
    }
    void close() override { open_ = false; }
    bool is_open() const override { return open_; }
    void transmit(Byte byte) override {
        if (open_) heard.push_back({.at = timer_.now(), .byte = byte, .baud = baud});
    }
    std::optional<Byte> receive() override { return std::nullopt; }

    // "A5 01 A5 01"
    std::string text() const;

    std::vector<SerialByte> heard;
    int baud = 0;
    int opened = 0;
    bool broken = false;  // a port that cannot be opened

private:
    const Timer& timer_;
    bool open_ = false;
};

}  // namespace crt::bench
