#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace crt {

// The calls by which files and ports are opened and changed. They are virtual so that a test can stand in
// for a device, or fail any one of them. Each behaves like its namesake, errno included.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual int open(const std::string& path, int flags);
    virtual int close(int fd);
    virtual ssize_t read(int fd, void* data, std::size_t size);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int ioctl(int fd, unsigned long request, void* argument);
    virtual int flock(int fd, int operation);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fsync(int fd);
    virtual int rename(const std::string& from, const std::string& to);
};

// An open file, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(SystemCalls& system) : system_(system) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    bool open(const std::string& path, int flags);
    bool close() { return !is_open() || system_.close(std::exchange(fd_, -1)) == 0; }

    bool is_open() const { return fd_ >= 0; }
    int fd() const { return fd_; }

private:
    SystemCalls& system_;
    int fd_ = -1;
};

}  // namespace crt
