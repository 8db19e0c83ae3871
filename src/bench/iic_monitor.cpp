/*
 * Plays the monitor's side of a two-wire bus that the PC drives through port writes. Each write is
 * judged by the line levels before and after it: SDA moving while SCL stays high starts or stops a
 * frame, and an SCL edge moves the phase machine that collects bits, acknowledges bytes or sends a
 * reply. A finished write frame goes to the addressed chip, whose state then feeds later reads.
 * The monitor can also answer as master, with queued levels that advance as the PC reads the
 * status.
 */
#include "bench/iic_monitor.h"

#include "platform/text.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace crt::bench {
namespace {

// Both registers are inverted against the lines: a set data bit pulls its line low, and a set
// status bit reports it low.
constexpr Byte kPullScl = 0x01;
constexpr Byte kPullSda = 0x02;
constexpr Byte kSclLow = 0x08;
constexpr Byte kSdaLow = 0x40;
constexpr Byte kOpenInputs = 0x78;  // what a port with nothing on it reads

constexpr Byte kHostSource = 0x50;
constexpr Byte kSetFeature = 0x03;

}  // namespace

std::string IicFrame::text() const {
    std::string text;
    for (const Byte byte : bytes) {
        if (!text.empty()) text += ' ';
        text += hex(byte);
    }
    return text;
}

void Microcontroller::take(const IicFrame& frame) {
    // Time is counted before the checks, so a malformed frame moves the counter on as well.
    if (elapsed_time_at) count_elapsed_time(frame.start);
    const Bytes& bytes = frame.bytes;
    if (bytes.size() < 6 || bytes[1] != kHostSource || bytes[3] != kSetFeature) return;
    // The length counts the bytes between itself and the checksum. In 6E 50 84 03 10 00 32 9B it
    // is 84h & 7Fh = 4, so the frame has 4 + 4 = 8 bytes; they XOR to zero, and obey gets 10 00
    // 32. The minimum of six bytes above leaves the command at least its code.
    const std::size_t length = bytes[2] & 0x7F;
    if (bytes.size() != length + 4) return;
    Byte sum = 0;
    for (const Byte byte : bytes) sum ^= byte;
    if (sum != 0) return;
    obey(ByteSpan{bytes}.subspan(4, length - 1));
}

void Microcontroller::obey(ByteSpan command) {
    const Byte code = command[0];
    if (command.size() < 3) return;
    if (memory_reads.contains(code)) {
        reply_ = {.memory = command[1], .offset = command[2]};
        return;
    }
    switch (code) {
        case 0xE8:
            if (ignores_writes) return;
            for (std::size_t i = 3; i < command.size(); ++i) {
                // The offset wraps within the page: three bytes written from FEh land at FEh, FFh
                // and 00h.
                memories[command[1]][low_byte(command[2] + i - 3)] = command[i];
            }
            return;
        // A RAM address may come with its top bit set.
        case 0xE6: reply_ = {.offset = word_of(command[1] & 0x7F, command[2]), .from_ram = true}; return;
        case 0xE9:
            if (ignores_writes || !elapsed_time_at) return;
            for (int index = 0; index < 4; ++index) memories[0xAE][low_byte(*elapsed_time_at + index)] = 0;
            return;
        default:
            if (!ignores_writes) settings[code] = command[2];
            return;
    }
}

void Microcontroller::count_elapsed_time(nanoseconds now) {
    if (!counted_to_) counted_to_ = now;
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now - *counted_to_);
    if (seconds.count() <= 0) return;
    *counted_to_ += seconds;

    Page& page = memories[0xAE];
    const int at = *elapsed_time_at;
    const auto byte = [&](int index) -> Byte& { return page[low_byte(at + index)]; };
    const long long total = word_of(byte(0), byte(1)) * 3600LL + byte(2) * 60LL + byte(3) + seconds.count();
    const long long hours = total / 3600;
    byte(0) = high_byte(hours);
    byte(1) = low_byte(hours);
    byte(2) = low_byte(total / 60 % 60);
    byte(3) = low_byte(total % 60);
}

Bytes Microcontroller::eeprom(int address, int count) {
    Bytes bytes;
    for (int next = address; next < address + count; ++next)
        bytes.push_back(memories[high_byte(next)][low_byte(next)]);
    return bytes;
}

void Microcontroller::put_eeprom(int address, ByteSpan bytes) {
    for (const Byte byte : bytes) {
        memories[high_byte(address)][low_byte(address)] = byte;
        ++address;
    }
}

// The offset outlives the frame, so a further read without a new request goes on where the last
// one stopped. RAM wraps after 64 KB, a page after 256 bytes.
Byte Microcontroller::give() {
    if (reply_.from_ram) return ram[reply_.offset++ & 0xFFFF];
    return memories[reply_.memory][low_byte(reply_.offset++)];
}

void Ddc2421::take(const IicFrame& frame) {
    if (frame.bytes.size() < 2) return;
    // The first byte after the address sets the pointer and the rest are stored from there; a
    // frame with nothing more just positions the next read.
    pointer = frame.bytes[1];
    for (std::size_t i = 2; i < frame.bytes.size(); ++i) contents[low_byte(pointer++)] = frame.bytes[i];
}

bool IicMonitor::scl() const {
    const bool master_releases = !mastering() || master_steps_.front().scl;
    return (data_ & kPullScl) == 0 && !holds_scl && master_releases;
}

bool IicMonitor::sda() const {
    const bool master_releases = !mastering() || master_steps_.front().sda;
    return (data_ & kPullSda) == 0 && !slave_pulls_sda_ && !holds_sda && master_releases;
}

Byte IicMonitor::read_status() {
    switch (wiring) {
        case Wiring::NoPort: return kMissing;
        case Wiring::NoAdapter: return kOpenInputs;
        default: {
            // The status is taken before the step, so that this read still sees the level it
            // counts against.
            const Byte status = low_byte((scl() ? 0 : kSclLow) | (sda() ? 0 : kSdaLow));
            if (mastering()) step_master();
            return status;
        }
    }
}

// Four reads to a level is well inside the patience of the PC's slave receiver, and slow enough for it to
// see every level.
void IicMonitor::begin_mastering(const Bytes& bytes) {
    constexpr int kHold = 4;
    const auto level = [this](bool scl_level, bool sda_level, bool acknowledge = false) {
        master_steps_.push_back(
            {.scl = scl_level, .sda = sda_level, .reads = kHold, .acknowledge = acknowledge});
    };
    level(true, true);
    level(true, false);  // the start condition
    level(false, false);
    // SDA changes only while SCL is low, or the PC would see a start or stop. Eight bits and the
    // acknowledge make 18 levels, or 72 status reads, for each byte.
    for (const Byte byte : bytes) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool one = (byte >> bit & 1) != 0;
            level(false, one);
            level(true, one);
        }
        level(false, true);
        level(true, true, true);
    }
    level(false, false);
    level(true, false);  // then SDA rises: the stop condition
    frames.push_back({.start = timer_.now(), .bytes = bytes});
}

void IicMonitor::step_master() {
    MasterStep& step = master_steps_.front();
    // One read with the PC pulling SDA is enough, at any point while the level lasts.
    if (step.acknowledge) acknowledged_ = acknowledged_ || (data_ & kPullSda) != 0;
    if (--step.reads > 0) return;
    if (step.acknowledge) frames.back().acknowledged.push_back(std::exchange(acknowledged_, false));
    master_steps_.pop_front();
}

void IicMonitor::write_data(Byte data) {
    ++data_writes;
    if (wiring == Wiring::NoPort || wiring == Wiring::NoAdapter || mastering()) {
        data_ = data;
        return;
    }
    const bool scl_before = scl();
    const bool sda_before = sda();
    data_ = data;
    const bool scl_now = scl();
    const bool sda_now = sda();
    // When one write changes both lines, the clock edge wins and the new SDA level is what gets
    // sampled. While the monitor is master this point is not reached, so the PC's acknowledge is
    // not taken for a start.
    if (scl_before && scl_now && sda_before != sda_now) {
        sda_now ? on_stop() : on_start();
    } else if (scl_before != scl_now) {
        scl_now ? on_scl_rise() : on_scl_fall();
    }
}

IicDevice* IicMonitor::device_at(Byte address) {
    if (wiring != Wiring::Monitor || timer_.now() < absent_until) return nullptr;
    switch (address & 0xFE) {
        case 0x6E: return &mcu;
        case 0xA0: return &ddc;
        default: return nullptr;
    }
}

void IicMonitor::on_start() {
    // A repeated start delivers the pending write frame first, so the read that follows is
    // answered from the request just made.
    end_frame();
    frames.push_back({.start = timer_.now()});
    in_frame_ = true;
    addressed_ = nullptr;
    phase_ = Phase::Receiving;
    bit_ = 0;
    shift_ = 0;
}

void IicMonitor::on_stop() {
    // Worked out before end_frame, which clears in_frame_. The chip has then taken the request
    // before answers_as_master is asked for the reply.
    const bool heard_request = in_frame_ && addressed_ == &mcu && !frames.back().reads();
    end_frame();
    phase_ = Phase::Idle;
    if (heard_request && answers_as_master) {
        if (const Bytes reply = answers_as_master(frames.back()); !reply.empty()) begin_mastering(reply);
    }
}

void IicMonitor::end_frame() {
    slave_pulls_sda_ = false;
    if (!in_frame_) return;
    in_frame_ = false;
    const IicFrame& frame = frames.back();
    if (addressed_ != nullptr && !frame.reads()) addressed_->take(frame);
}

void IicMonitor::on_scl_rise() {
    switch (phase_) {
        case Phase::Receiving:
            shift_ = low_byte(shift_ << 1 | (sda() ? 1 : 0));
            ++bit_;
            return;
        case Phase::Acknowledging: frames.back().acknowledged.push_back(!sda()); return;
        case Phase::Transmitting: ++bit_; return;
        case Phase::AwaitingMasterAck: frames.back().acknowledged.push_back(!sda()); return;
        default: return;
    }
}

void IicMonitor::drive_bit() {
    // The highest bit goes first. shift_ itself stays unshifted, so the whole byte can be added to
    // the frame after its eighth bit.
    slave_pulls_sda_ = (shift_ & (0x80 >> bit_)) == 0;
}

void IicMonitor::on_scl_fall() {
    // A test may have cleared frames since the start condition, so there may be no last frame to
    // refer to.
    IicFrame& frame = frames.empty() ? frames.emplace_back() : frames.back();
    switch (phase_) {
        case Phase::Receiving: {
            if (bit_ < 8) return;
            const int index = static_cast<int>(frame.bytes.size());
            frame.bytes.push_back(shift_);
            if (index == 0) addressed_ = device_at(shift_);
            // Once the address has gone unacknowledged, the later bytes are recorded but not
            // acknowledged.
            const bool listening = addressed_ != nullptr && (index == 0 || frame.addressed());
            slave_pulls_sda_ = listening && !(refuses && refuses(frame, index));
            phase_ = Phase::Acknowledging;
            return;
        }
        case Phase::Acknowledging:
            slave_pulls_sda_ = false;
            bit_ = 0;
            shift_ = 0;
            if (frame.reads() && frame.addressed()) {
                shift_ = addressed_->give();
                drive_bit();
                phase_ = Phase::Transmitting;
            } else {
                phase_ = Phase::Receiving;
            }
            return;
        case Phase::Transmitting:
            if (bit_ < 8) {
                drive_bit();
                return;
            }
            slave_pulls_sda_ = false;
            frame.bytes.push_back(shift_);
            phase_ = Phase::AwaitingMasterAck;
            return;
        case Phase::AwaitingMasterAck:
            // Without the master's acknowledge no further byte is fetched, so the chip's read
            // position stays just behind the last byte sent.
            if (!frame.acknowledged.back()) {
                phase_ = Phase::Ignoring;
                return;
            }
            bit_ = 0;
            shift_ = addressed_->give();
            drive_bit();
            phase_ = Phase::Transmitting;
            return;
        default: return;
    }
}

std::vector<IicFrame> IicMonitor::sent() const {
    std::vector<IicFrame> sent;
    std::ranges::copy_if(frames, std::back_inserter(sent),
                         [](const IicFrame& frame) { return frame.bytes.size() > 1; });
    return sent;
}

std::vector<std::string> IicMonitor::texts() const {
    std::vector<std::string> texts;
    for (const IicFrame& frame : sent()) texts.push_back(frame.text());
    return texts;
}

}  // namespace crt::bench
