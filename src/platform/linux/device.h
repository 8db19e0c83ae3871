#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/hardware.h"
#include "platform/linux/system_calls.h"

namespace crt {

// The device file behind one of the PC's ports.
class Device {
public:
    // An entry with the port's name ("COM1") in the directory takes the place of the usual device, even when
    // it leads nowhere. The cure is what the notice says when there is no entry and no usual device either.
    Device(SystemCalls& system, const std::filesystem::path& directory, std::string name, std::string usual,
           Notice cure_when_missing)
        : system_(system),
          file_(system),
          link_(directory / name),
          name_(std::move(name)),
          usual_(std::move(usual)),
          cure_when_missing_(std::move(cure_when_missing)) {}

    // Opens the device and locks it against a second program. On failure errno says why.
    bool open();
    void close() { file_.close(); }

    bool is_open() const { return file_.is_open(); }
    int fd() const { return file_.fd(); }
    bool ioctl(unsigned long request, void* argument = nullptr) {
        return system_.ioctl(fd(), request, argument) == 0;
    }

    // Names the port, the path, the cause and, where it is known, the cure. The same words are kept for the
    // standard error.
    Notice failure(std::string_view verb, int error) const;

private:
    bool linked() const;
    std::string path() const { return linked() ? link_.string() : usual_; }

    SystemCalls& system_;
    Descriptor file_;
    std::filesystem::path link_;
    std::string name_;
    std::string usual_;
    Notice cure_when_missing_;
};

}  // namespace crt
