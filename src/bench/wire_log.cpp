/*
 * Appends to a text file what the simulated monitor and the two serial recorders have gathered.
 * Each call of catch_up walks their lists from the counters the last call left, so an entry is
 * written once, IIC frames first, then COM1, then COM2. A call thus sorts by source, not by time.
 * The log only refers to the recorders, which must outlive it because its destructor catches up
 * once more.
 */
#include "bench/wire_log.h"

#include "platform/text.h"

namespace crt::bench {

WireLog::WireLog(const std::string& path, std::string_view program, const Timer& timer,
                 const IicMonitor& monitor, const SerialRecorder& com1, const SerialRecorder& com2)
    : out_(path, std::ios::trunc),
      timer_(timer),
      monitor_(monitor),
      com1_(com1),
      com2_(com2),
      start_(timer.now()) {
    out_ << "# What the simulated monitor received from " << program << ", in seconds from the start.\n"
         << "# IIC: each frame from its start condition, the address first; a byte that nobody acknowledged\n"
         << "# is marked with '-'. COM1, COM2: each byte as it was sent, at the line's rate.\n";
    out_.flush();
}

void WireLog::catch_up() {
    // A frame still being received is the last in the list and is held back until it ends: with
    // three frames and the third open, ended is 2.
    const std::size_t ended = monitor_.frames.size() - (monitor_.in_frame() ? 1 : 0);
    for (; frames_written_ < ended; ++frames_written_) write_frame(monitor_.frames[frames_written_]);
    write_bytes("COM1", com1_, com1_written_);
    write_bytes("COM2", com2_, com2_written_);
    out_.flush();
}

void WireLog::write_frame(const IicFrame& frame) {
    // Leaves no line, yet catch_up counts the frame as written.
    if (frame.bytes.empty()) return;
    std::string line = seconds(frame.start) + "  IIC  ";
    // In a read of three bytes, a missing acknowledge marks byte 0 or 1 but not byte 2. Bytes
    // beyond the acknowledged list stay unmarked.
    for (std::size_t i = 0; i < frame.bytes.size(); ++i) {
        // The master itself leaves the last byte of a read unacknowledged.
        const bool unanswered = i < frame.acknowledged.size() && !frame.acknowledged[i] &&
                                !(frame.reads() && i + 1 == frame.bytes.size());
        if (i > 0) line += ' ';
        line += hex(frame.bytes[i]);
        if (unanswered) line += '-';
    }
    out_ << line << '\n';
}

// The caller's own counter for this port is advanced through the reference.
void WireLog::write_bytes(std::string_view line, const SerialRecorder& recorder, std::size_t& written) {
    for (; written < recorder.heard.size(); ++written) {
        const SerialByte& heard = recorder.heard[written];
        out_ << seconds(heard.at) << "  " << line << ' ' << formatted("%5d Bd  ", heard.baud)
             << hex(heard.byte) << '\n';
    }
}

std::string WireLog::seconds(nanoseconds at) const {
    // 1.5 s after the start is written as 1.500000, padded to ten characters.
    return formatted("%10.6f", std::chrono::duration<double>(at - start_).count());
}

}  // namespace crt::bench
