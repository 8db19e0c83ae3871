#pragma once

#include <optional>

#include "platform/linux/device.h"
#include "platform/linux/signals.h"

namespace crt {

// COM1 or COM2 through termios. Closing drains the line and puts its settings back.
class TtyLine final : public SerialLine {
public:
    TtyLine(SystemCalls& system, const std::filesystem::path& directory, int number);

    void open(int baud) override;
    void close() override;
    bool is_open() const override { return device_.is_open(); }
    void transmit(Byte byte) override;
    std::optional<Byte> receive() override;

private:
    bool configure(int baud);
    void fail(std::string_view verb);

    SystemCalls& system_;
    Device device_;
    std::optional<BorrowedTty> tty_;
};

}  // namespace crt
