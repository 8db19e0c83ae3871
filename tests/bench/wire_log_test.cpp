// What ./run lays out for a program, and the log of what its monitor received.
#include "bench/wire_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "bench/memory_disk.h"
#include "bench/sample_models.h"
#include "bench/virtual_timer.h"
#include "support/scratch_directory.h"

namespace crt::bench {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Opens the file afresh on each call, so it sees just what the log has already passed on to the
// file. A missing file gives an empty string.
std::string contents_of(const std::filesystem::path& path) {
    std::ifstream file{path};
    return {std::istreambuf_iterator<char>{file}, {}};
}

TEST(WireLog, WritesEachEndedFrameAndEachSerialByteOnceWithItsTime) {
    const ScratchDirectory here;
    VirtualTimer timer;
    // Logged times count from the moment the log is built, so a frame that starts at 7 s + 1500 us
    // appears as 0.001500.
    timer.spin(7s);  // the program starts at some time of the clock
    IicMonitor monitor{timer};
    SerialRecorder com1{timer};
    SerialRecorder com2{timer};
    const std::string path = (here / "wire.log").string();
    WireLog log{path, "iicalign-a", timer, monitor, com1, com2};

    monitor.frames.push_back(
        {.start = 7s + 1500us, .bytes{0x6E, 0x50, 0x84}, .acknowledged{true, false, true}});
    // The address 6Fh has the I2C read bit set. A reader leaves the last byte unacknowledged to
    // end the transfer, so the 34 gets no mark, while the refused 50 in the write frame above is
    // logged as "50-".
    monitor.frames.push_back({.start = 7s + 2s, .bytes{0x6F, 0x12, 0x34}, .acknowledged{true, true, false}});
    com2.open(2400);
    timer.spin(3s);
    com2.transmit(0xA3);
    log.catch_up();
    log.catch_up();

    const std::string text = contents_of(path);
    EXPECT_THAT(text, StartsWith("# What the simulated monitor received from iicalign-a"));
    EXPECT_THAT(text, EndsWith("  0.001500  IIC  6E 50- 84\n"
                               "  2.000000  IIC  6F 12 34\n"
                               "  3.000000  COM2  2400 Bd  A3\n"));
}

TEST(WireLog, WaitsForAFrameToEnd) {
    const ScratchDirectory here;
    VirtualTimer timer;
    IicMonitor monitor{timer};
    SerialRecorder com1{timer};
    const std::string path = (here / "wire.log").string();
    // The serial ports play no part here, so one recorder stands in for both.
    WireLog log{path, "iicalign-a", timer, monitor, com1, com1};

    // A start condition and the address byte, clocked out as the bus does it; no stop yet.
    for (const Byte data : {0x02, 0x03}) monitor.write_data(data);
    // In the port byte, 02h pulls the data line low and 01h the clock; a cleared bit releases the
    // line. Bits go out highest first, each as clock low, high, low: bit 7 of 6Eh is 0 and gives
    // 03 02 03, bit 6 is 1 and gives 01 00 01.
    for (int bit = 7; bit >= 0; --bit) {
        const Byte sda = (0x6E >> bit & 1) != 0 ? 0 : 0x02;
        for (const Byte data : {Byte(sda | 0x01), sda, Byte(sda | 0x01)}) monitor.write_data(data);
    }
    // The ninth clock, with the data line released so that the monitor can acknowledge.
    for (const Byte data : {0x01, 0x00, 0x01}) monitor.write_data(data);
    // Without an open frame, the missing log line below would prove nothing.
    ASSERT_TRUE(monitor.in_frame());
    log.catch_up();
    EXPECT_THAT(contents_of(path), Not(HasSubstr("IIC  ")));

    // The data line rises while the clock is high, which ends the frame.
    for (const Byte data : {0x03, 0x02, 0x00}) monitor.write_data(data);  // the stop condition
    log.catch_up();
    EXPECT_THAT(contents_of(path), EndsWith("IIC  6E\n"));
}

TEST(LayOutBench, GivesASerialProgramTheDownloadFilesOfTheSampleModel) {
    MemoryDisk disk;
    lay_out_bench(disk, *find_program("comalign-a"));
    EXPECT_EQ(disk.contents("MNT.WRK"), "BENCH.DAT");
    EXPECT_EQ(disk.contents("BENCH.2ab"), "BENCH\r\nCRT-17\r\n$\r\n");
    const std::string edid = *disk.contents("BENCH.edd");
    EXPECT_THAT(edid, StartsWith("00 FF FF FF FF FF FF 00 08 83 17 00 01 00 00 00\r\n0C 07 01 01 00"));
    EXPECT_EQ(std::count(edid.begin(), edid.end(), '\n'), 8);
    // A line holds 16 bytes as 32 digits with 15 blanks between them, and a CR LF: 49 characters,
    // as in 16 * 3 + 1.
    EXPECT_EQ(edid.size(), 8 * (16 * 3 + 1));
}

TEST(LayOutBench, GivesAnIicProgramTheSampleModelAndKeepsWhatIsThere) {
    MemoryDisk disk;
    lay_out_bench(disk, *find_program("iicalign-a"));
    EXPECT_EQ(disk.contents("MNT.WRK"), "BENCH.DAT");
    EXPECT_EQ(disk.contents("BENCH.SFD")->size(), 1253u);

    // With MNT.WRK already there, the second run must leave it alone and must not bring the
    // removed BENCH.SFD back either.
    disk.put("MNT.WRK", "MINE.DAT");
    disk.remove("BENCH.SFD");
    lay_out_bench(disk, *find_program("iicalign-a"));
    EXPECT_EQ(disk.contents("MNT.WRK"), "MINE.DAT");
    EXPECT_EQ(disk.contents("BENCH.SFD"), std::nullopt);
}

}  // namespace
}  // namespace crt::bench
