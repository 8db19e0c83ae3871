/*
 * Plays the far end of a serial line: it hands over the queued incoming bytes one at a time and
 * turns the recorded ones into text for comparing.
 */
#include "bench/serial_recorder.h"

#include "platform/text.h"

namespace crt::bench {

void SerialRecorder::open(int rate) {
    baud = rate;
    // A broken port stays closed, yet the attempt still counts in opened and sets the rate.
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
    // Bytes heard 10 ms and 30 ms after the restart give pauses of +10 and +20.
    nanoseconds last = since_;
    for (const SerialByte& heard_byte : heard) {
        const auto pause = std::chrono::duration<double, std::milli>(heard_byte.at - last).count();
        text += formatted("%s+%g %02X", text.empty() ? "" : " ", pause, heard_byte.byte);
        last = heard_byte.at;
    }
    return text;
}

std::string SerialRecorder::text() const {
    std::string text;
    for (const SerialByte& heard_byte : heard) {
        if (!text.empty()) text += ' ';
        text += hex(heard_byte.byte);
    }
    return text;
}

}  // namespace crt::bench
