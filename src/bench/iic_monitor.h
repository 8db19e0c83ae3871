// The adapter on LPT1 and the monitor behind it, at the level of the pins. It watches the two bits of the
// data register, answers on the two bits of the status register, and keeps what the monitor keeps.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/hardware.h"

namespace crt::bench {

// One transfer on the bus, from its start condition to the stop or the next start.
struct IicFrame {
    nanoseconds start{0};
    Bytes bytes;                     // the address first, in the order they went over the wire
    std::vector<bool> acknowledged;  // by the receiver of each byte

    bool reads() const { return !bytes.empty() && (bytes.front() & 1) != 0; }
    bool addressed() const { return !acknowledged.empty() && acknowledged.front(); }

    // "6E 50 84 03 10 00 32 9B"
    std::string text() const;
};

// A chip on the bus, by its write address.
class IicDevice {
public:
    virtual ~IicDevice() = default;

    // A frame to the write address has ended, every byte of it acknowledged or not.
    virtual void take(const IicFrame& frame) = 0;

    // The next byte of a read from the read address.
    virtual Byte give() = 0;
};

// The monitor's microcontroller at 6Eh: host frames into its memories, and replies from them.
class Microcontroller : public IicDevice {
public:
    using Page = std::array<Byte, 256>;

    void take(const IicFrame& frame) override;
    Byte give() override;

    // The EEPROM's pages are A8h, AAh, ACh and AEh; the chips behind it have their bus addresses. An EEPROM
    // that takes 16-bit addresses keeps each 256 of its bytes under the high byte of their address.
    std::map<Byte, Page> memories;
    std::array<Byte, 0x10000> ram{};

    // The value last set for each setting code.
    std::map<Byte, Byte> settings;
    bool ignores_writes = false;

    // The requests that the next reply answers from `memories`: E7h, and on the ST7 its EEPROM dump EEh.
    std::set<Byte> memory_reads{0xE7};

    // Where page AEh holds the monitor's elapsed-time counter, on a chassis that has one: the hours' high
    // and low byte, the minutes, the seconds. It counts from the first frame on, as each frame starts, and
    // E9h clears it.
    std::optional<Byte> elapsed_time_at;

    // A 16-bit addressed EEPROM, byte by byte.
    Bytes eeprom(int address, int count);
    void put_eeprom(int address, ByteSpan bytes);

protected:
    // A host frame with its checksum right; the code byte and what follows it, without the checksum.
    virtual void obey(ByteSpan command);

    struct Source {
        Byte memory = 0;
        int offset = 0;
        bool from_ram = false;
    };
    Source reply_;

private:
    void count_elapsed_time(nanoseconds now);

    std::optional<nanoseconds> counted_to_;  // from the first frame that the monitor sees
};

// The DDC EEPROM, a 24LC21 at A0h.
class Ddc2421 : public IicDevice {
public:
    void take(const IicFrame& frame) override;
    Byte give() override { return contents[low_byte(pointer++)]; }

    std::array<Byte, 256> contents{};
    int pointer = 0;
};

class IicMonitor : public ParallelPort {
public:
    enum class Wiring {
        Monitor,    // the adapter, and the monitor on it
        NoMonitor,  // the adapter alone: the lines follow, and nobody answers
        NoAdapter,  // a bare port: its open inputs read both lines low
        NoPort,     // nothing at LPT1
    };

    explicit IicMonitor(const Timer& timer) : timer_(timer) {}

    void write_data(Byte data) override;
    Byte read_status() override;

    // Whether the last frame has not ended yet.
    bool in_frame() const { return in_frame_; }

    // The frames with more than their address, replies included, and the same as text for a test to compare.
    std::vector<IicFrame> sent() const;
    std::vector<std::string> texts() const;

    Wiring wiring = Wiring::Monitor;

    // Whether the monitor leaves this byte of the frame, counted from the address as 0, unacknowledged.
    std::function<bool(const IicFrame& so_far, int index)> refuses;

    // The monitor is switched off until then: the adapter is there, and nobody answers.
    nanoseconds absent_until{0};

    // A line that something on the bus holds low.
    bool holds_scl = false;
    bool holds_sda = false;

    // What the monitor sends back as the bus master once a frame to its microcontroller has ended: nothing
    // for most frames. The reply goes into `frames` as well, with the acknowledges that the PC gave it.
    std::function<Bytes(const IicFrame& request)> answers_as_master;

    Microcontroller mcu;
    Ddc2421 ddc;
    std::vector<IicFrame> frames;
    int data_writes = 0;

private:
    enum class Phase { Idle, Receiving, Acknowledging, Transmitting, AwaitingMasterAck, Ignoring };

    bool scl() const;
    bool sda() const;
    IicDevice* device_at(Byte address);
    void on_start();
    void on_stop();
    void on_scl_rise();
    void on_scl_fall();
    void end_frame();
    void drive_bit();

    // The monitor as the master: the levels that it leaves on the lines for so many reads of the status.
    struct MasterStep {
        bool scl;
        bool sda;
        int reads;
        bool acknowledge = false;  // the PC's acknowledge is read while it lasts
    };
    void begin_mastering(const Bytes& bytes);
    void step_master();
    bool mastering() const { return !master_steps_.empty(); }

    const Timer& timer_;
    Byte data_ = 0;
    bool slave_pulls_sda_ = false;
    Phase phase_ = Phase::Idle;
    int bit_ = 0;
    Byte shift_ = 0;
    bool in_frame_ = false;
    IicDevice* addressed_ = nullptr;
    std::deque<MasterStep> master_steps_;
    bool acknowledged_ = false;
};

}  // namespace crt::bench
