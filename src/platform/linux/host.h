#pragma once

#include <functional>

#include "platform/hardware.h"
#include "platform/linux/directory.h"
#include "platform/linux/monotonic_timer.h"
#include "platform/linux/system_calls.h"
#include "platform/linux/tty_terminal.h"

namespace crt {

// This machine's terminal, clock and current directory: all of a program's hardware but its ports.
struct LinuxHost {
    SystemCalls system;
    TtyTerminal terminal;
    MonotonicTimer timer;
    Directory disk{system, "."};
};

// Runs the body on this machine and gives everything back, however it ends. Returns the exit code: the
// program's own, or 2 when it could not go on.
int on_linux(const std::function<void(LinuxHost&)>& body);

// Runs a program on this machine, with its real ports.
int run_on_linux(const std::function<void(const Hardware&)>& program);

}  // namespace crt
