/*
 * Drives a serial port in raw mode at 2400 or 9600 baud. Opening ends any earlier session, saves
 * the port's settings, applies new ones through a BorrowedTty and raises DTR and RTS. Failures to
 * open or transmit end in fail, which posts a message and closes the line; receive reports no
 * failure.
 */
#include "platform/linux/tty_line.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <cerrno>

namespace crt {
namespace {

Device com_device(SystemCalls& system, const std::filesystem::path& directory, int number) {
    const std::string name = "COM" + std::to_string(number);
    return {system,
            directory,
            name,
            "/dev/ttyS" + std::to_string(number - 1),
            {"Link " + name + " in this folder to the adapter in use (ln -s /dev/ttyUSB0 " + name + ")."}};
}

}  // namespace

TtyLine::TtyLine(SystemCalls& system, const std::filesystem::path& directory, int number)
    : system_(system), device_(com_device(system, directory, number)) {}

void TtyLine::open(int baud) {
    close();
    if (!device_.open() || !configure(baud)) return fail("open");

    int raised = TIOCM_DTR | TIOCM_RTS;
    device_.ioctl(TIOCMBIS, &raised);  // not every device has these lines
}

bool TtyLine::configure(int baud) {
    termios found{};
    if (tcgetattr(device_.fd(), &found) != 0) return false;
    if (baud != 2400 && baud != 9600) {
        // No system call failed here, so errno is set by hand for the message that fail builds.
        errno = EINVAL;
        return false;
    }

    termios wanted = found;
    cfmakeraw(&wanted);
    // cfmakeraw sets eight bits without parity and clears IXON, but leaves these flags and the
    // stop bits as found.
    wanted.c_iflag &= ~static_cast<tcflag_t>(IXOFF | IXANY);
    wanted.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | CRTSCTS);
    wanted.c_cflag |= CLOCAL | CREAD;
    cfsetspeed(&wanted, baud == 2400 ? B2400 : B9600);
    return tty_.emplace(device_.fd(), found, wanted).take();
}

void TtyLine::close() {
    // The settings go back through the descriptor, so this must come before the device is closed.
    tty_.reset();
    device_.close();
}

// A line that takes no byte for a whole second is dead: the slowest needs five milliseconds.
void TtyLine::transmit(Byte byte) {
    constexpr int kPatienceMs = 1000;
    while (system_.write(device_.fd(), &byte, 1) != 1) {
        if (errno != EAGAIN) return fail("write to");
        pollfd writable{.fd = device_.fd(), .events = POLLOUT};
        if (poll(&writable, 1, kPatienceMs) == 0) {
            // Unsent bytes would hold up the drain in give_back when fail closes the line. errno
            // is set afterwards, since tcflush may change it.
            tcflush(device_.fd(), TCOFLUSH);
            errno = ETIMEDOUT;
            return fail("write to");
        }
    }
}

std::optional<Byte> TtyLine::receive() {
    // An empty line, an end of file and an error all give nullopt.
    Byte byte = 0;
    return system_.read(device_.fd(), &byte, 1) == 1 ? std::optional{byte} : std::nullopt;
}

void TtyLine::fail(std::string_view verb) {
    post(device_.failure(verb, errno));
    close();
}

}  // namespace crt
