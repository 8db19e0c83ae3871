#include "bench/serial_recorder.h"

#include <cstdio>

namespace crt::bench {

void SerialRecorder::open(int rate) {
    baud = rate;
    open_ = !broken;
    ++opened;
    if (broken) post({name_ + ": cannot open the bench's line", "It is broken."});
}

std::optional<Byte> SerialRecorder::receive() {
    if (!open_ || incoming.empty()) return std::nullopt;
    const Byte byte = incoming.front();
    incoming.pop_front();
    return byte;
}

void SerialRecorder::restart() {
    heard.clear();
    since_ = timer_.now();
}

std::string SerialRecorder::timeline() const {
    std::string text;
    nanoseconds last = since_;
    for (const SerialByte& heard_byte : heard) {
        const auto pause = std::chrono::duration<double, std::milli>(heard_byte.at - last).count();
        char entry[24];
        std::snprintf(entry, sizeof entry, "%s+%g %02X", text.empty() ? "" : " ", pause, heard_byte.byte);
        text += entry;
        last = heard_byte.at;
    }
    return text;
}

std::string SerialRecorder::text() const {
    std::string text;
    for (const SerialByte& heard_byte : heard) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", heard_byte.byte);
        if (!text.empty()) text += ' ';
        text += hex;
    }
    return text;
}

}  // namespace crt::bench
