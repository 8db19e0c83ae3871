#pragma once

#include <optional>

#include "platform/hardware.h"
#include "platform/linux/key_decoder.h"
#include "platform/linux/painter.h"
#include "platform/linux/signals.h"

namespace crt {

// The terminal on the standard input and output. One that is missing or too small is left alone, and counts
// as a wrong video mode. Losing it throws.
class TtyTerminal final : public Terminal {
public:
    TtyTerminal();

    int VideoMode() const override { return tty_ ? kColorText80 : kText40; }
    void show(const TextMemory& screen) override;
    void bell() override;
    KeyWord wait_for_key() override;
    std::optional<KeyWord> poll_key() override;

private:
    void paint();
    bool await_input(std::optional<milliseconds> timeout);
    void read_input();
    void finish_sequence();

    std::optional<BorrowedTty> tty_;
    TextMemory screen_;
    Painter painter_;
    KeyDecoder decoder_;
    bool must_start_over_ = true;
};

}  // namespace crt
