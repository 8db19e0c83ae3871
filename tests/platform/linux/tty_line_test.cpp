/*
 * Drives a TtyLine over a pseudo-terminal and checks the settings it makes, the bytes it sends and
 * the notices it leaves. The link COM1 leads com1 to the terminal's slave side; what it transmits
 * is read from the master side, and a second descriptor on the slave side reads the settings back.
 * The fixture notes those settings before a test opens com1, as the measure for what closing must
 * restore. Notices about a missing port are tested with COM2.
 */
#include "platform/linux/tty_line.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/scratch_directory.h"

namespace crt {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Optional;

// The real calls; the modem lines that were asked for are noted, since a pseudo-terminal has none.
class ModemLineCalls : public SystemCalls {
public:
    std::vector<int> raised;

    int ioctl(int fd, unsigned long request, void* argument) override {
        if (request == TIOCMBIS) raised.push_back(*static_cast<int*>(argument));
        // The request still goes to the system and its answer is passed on, so TtyLine has to open
        // even where the modem lines cannot be raised.
        return SystemCalls::ioctl(fd, request, argument);
    }
};

// A machine without the serial port: no device of this one is ever opened.
class NoSerialPort : public SystemCalls {
public:
    std::vector<std::string> tried;

    int open(const std::string& path, int) override {
        tried.push_back(path);
        errno = ENOENT;
        return -1;
    }
};

// A pseudo-terminal standing in for a serial port, with COM1 in the directory leading to it.
class TtyLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master_, 0);
        // The slave side can be opened only after grantpt and unlockpt. O_NOCTTY keeps the
        // terminal from becoming the test's controlling one.
        ASSERT_EQ(grantpt(master_), 0);
        ASSERT_EQ(unlockpt(master_), 0);
        const std::string port = ptsname(master_);
        std::filesystem::create_symlink(port, here / "COM1");
        // Stays open for the whole test, so that the settings can still be read after com1 has
        // closed its own descriptor.
        watcher_ = open(port.c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(watcher_, 0);
        found_ = modes();
    }

    void TearDown() override {
        close(watcher_);
        close(master_);
    }

    termios modes() const {
        termios modes{};
        tcgetattr(watcher_, &modes);
        return modes;
    }

    // What has come out of the line, once so many bytes have or a second has passed.
    std::string received(std::size_t count) const {
        std::string bytes;
        pollfd output{.fd = master_, .events = POLLIN};
        // The second starts anew with each chunk. The result is shorter than count when the line
        // falls silent, and may be longer, since a chunk takes whatever is there up to 64 bytes.
        while (bytes.size() < count && poll(&output, 1, 1000) > 0) {
            char chunk[64];
            const ssize_t got = read(master_, chunk, sizeof chunk);
            if (got <= 0) break;
            bytes.append(chunk, got);
        }
        return bytes;
    }

    // The order matters: com1 is built from here and system, so they must be constructed before it
    // and destroyed after it.
    ScratchDirectory here;
    ModemLineCalls system;
    TtyLine com1{system, here.path(), 1};
    termios found_{};

private:
    int master_ = -1;
    int watcher_ = -1;
};

TEST_F(TtyLineTest, OpensRaw8N1AtTheRateWithoutFlowControlAndRaisesDtrAndRts) {
    com1.open(9600);
    ASSERT_TRUE(com1.is_open());
    const termios wanted = modes();
    EXPECT_EQ(cfgetospeed(&wanted), B9600);
    EXPECT_EQ(cfgetispeed(&wanted), B9600);
    // One comparison checks both kinds of flags: eight data bits, CLOCAL and CREAD must be set,
    // while parity, the second stop bit and hardware flow control must be clear.
    EXPECT_EQ(wanted.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS | CLOCAL | CREAD), CS8 | CLOCAL | CREAD);
    EXPECT_EQ(wanted.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(wanted.c_iflag & (IXON | IXOFF | IXANY | ICRNL | ISTRIP), 0u);
    EXPECT_EQ(wanted.c_oflag & OPOST, 0u);
    EXPECT_THAT(system.raised, ElementsAre(TIOCM_DTR | TIOCM_RTS));
    EXPECT_EQ(com1.take_notice(), std::nullopt);

    // Opening an open line again changes its rate without a close in between.
    com1.open(2400);
    const termios slower = modes();
    EXPECT_EQ(cfgetospeed(&slower), B2400);
}

TEST_F(TtyLineTest, SendsEveryByteUnchanged) {
    com1.open(2400);
    // These include bytes a terminal may treat specially: line feed, carriage return, and 0x11 and
    // 0x13, which are XON and XOFF.
    for (const Byte byte : {0xFA, 0x0A, 0x0D, 0x00, 0x11, 0x13, 0x7F}) com1.transmit(byte);
    // The length is given because the string holds a zero byte, at which it would otherwise end.
    EXPECT_EQ(received(7), std::string("\xFA\n\r\0\x11\x13\x7F", 7));
}

TEST_F(TtyLineTest, PutsTheSettingsBackOnClosing) {
    com1.open(9600);
    com1.transmit('A');
    com1.close();
    EXPECT_FALSE(com1.is_open());

    const termios now = modes();
    EXPECT_EQ(now.c_iflag, found_.c_iflag);
    EXPECT_EQ(now.c_oflag, found_.c_oflag);
    EXPECT_EQ(now.c_cflag, found_.c_cflag);
    EXPECT_EQ(now.c_lflag, found_.c_lflag);
    // The byte sent just before closing still arrives, so putting the settings back must not
    // discard pending output.
    EXPECT_EQ(received(1), "A");
}

TEST_F(TtyLineTest, IsLockedAgainstASecondProgram) {
    // Two lines in one process stand in for two programs, so the lock must also hold between two
    // openings by the same process.
    TtyLine other{system, here.path(), 1};
    com1.open(9600);
    other.open(9600);
    EXPECT_FALSE(other.is_open());
    EXPECT_THAT(other.take_notice(),
                Optional(ElementsAre(HasSubstr("COM1: cannot open " + (here / "COM1").string()),
                                     "Device or resource busy.", "Another program is using it.")));
    com1.close();
    other.open(9600);
    EXPECT_TRUE(other.is_open());
}

TEST_F(TtyLineTest, ARateThatTheUartCannotMakeIsRefused) {
    com1.open(1200);
    EXPECT_FALSE(com1.is_open());
    EXPECT_THAT(com1.take_notice(),
                Optional(ElementsAre(HasSubstr("COM1: cannot open"), "Invalid argument.")));
}

TEST_F(TtyLineTest, AMissingPortSaysWhereItWasLookedFor) {
    TtyLine com2{system, here.path(), 2};
    // The link is made after com2 is constructed, so the entry has to be looked up on opening.
    std::filesystem::create_symlink(here / "no-such-adapter", here / "COM2");
    com2.open(9600);
    EXPECT_FALSE(com2.is_open());
    EXPECT_THAT(
        com2.take_notice(),
        Optional(ElementsAre(
            "COM2: cannot open " + (here / "COM2").string() + " -> " + (here / "no-such-adapter").string(),
            "No such file or directory.",
            (here / "COM2").string() + " is a broken link to " + (here / "no-such-adapter").string() + '.')));
}

TEST_F(TtyLineTest, APortWithNeitherEntryNorDeviceIsToBeLinkedToTheAdapter) {
    NoSerialPort none;
    TtyLine com2{none, here.path(), 2};
    com2.open(9600);
    EXPECT_FALSE(com2.is_open());
    // Linux counts its serial ports from 0, so COM2 is ttyS1.
    EXPECT_THAT(none.tried, ElementsAre("/dev/ttyS1"));
    EXPECT_THAT(
        com2.take_notice(),
        Optional(ElementsAre("COM2: cannot open /dev/ttyS1", "No such file or directory.",
                             "Link COM2 in this folder to the adapter in use (ln -s /dev/ttyUSB0 COM2).")));
}

}  // namespace
}  // namespace crt
