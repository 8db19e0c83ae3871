/*
 * Passes file and device calls on to the system unchanged, and opens descriptors with the flags
 * the ports need. SystemCalls adds no handling of its own, so callers judge failures by the result
 * and errno. Descriptor builds on it and owns one file at a time.
 */
#include "platform/linux/system_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace crt {

int SystemCalls::open(const std::string& path, int flags) {
    // Matters only when the flags ask for creation; a umask of 022 turns it into 0644.
    constexpr mode_t kAsTheUmaskAllows = 0666;
    return ::open(path.c_str(), flags, kAsTheUmaskAllows);
}

int SystemCalls::close(int fd) {
    return ::close(fd);
}

ssize_t SystemCalls::read(int fd, void* data, std::size_t size) {
    return ::read(fd, data, size);
}

ssize_t SystemCalls::write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int SystemCalls::ioctl(int fd, unsigned long request, void* argument) {
    return ::ioctl(fd, request, argument);
}

int SystemCalls::flock(int fd, int operation) {
    return ::flock(fd, operation);
}

int SystemCalls::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int SystemCalls::fsync(int fd) {
    return ::fsync(fd);
}

int SystemCalls::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

// Opening never waits: not for a modem's carrier, nor for the other end of a pipe that poses as a file.
bool Descriptor::open(const std::string& path, int flags) {
    // The old file is let go first, so a failed open leaves the descriptor closed, not on the
    // former file.
    close();
    fd_ = system_.open(path, flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    return is_open();
}

}  // namespace crt
