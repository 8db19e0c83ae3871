#pragma once

#include "platform/linux/device.h"

namespace crt {

// LPT1 through the ppdev driver. It is claimed on first use, so a serial program never touches it.
class PpdevPort final : public ParallelPort {
public:
    PpdevPort(SystemCalls& system, const std::filesystem::path& directory)
        : device_(system, directory, "LPT1", "/dev/parport0",
                  {"Load the parallel-port driver: modprobe ppdev.",
                   "Or, for an adapter on another port, link LPT1 to it in this folder."}) {}
    ~PpdevPort() override;

    void write_data(Byte data) override;
    Byte read_status() override;

private:
    bool ready();
    bool claim();
    void fail(std::string_view verb);

    Device device_;
    bool tried_ = false;
};

}  // namespace crt
