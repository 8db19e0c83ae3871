#include "platform/linux/host.h"

#include <unistd.h>

#include <new>

#include "platform/linux/directory.h"
#include "platform/linux/monotonic_timer.h"
#include "platform/linux/ppdev_port.h"
#include "platform/linux/tty_line.h"
#include "platform/linux/tty_terminal.h"
#include "platform/pc.h"

namespace crt {

int run_on_linux(const std::function<void(const Hardware&)>& program) {
    install_signal_handlers();
    ProgramExit exit{.code = 2};
    try {
        const std::filesystem::path here = ".";
        SystemCalls system;
        TtyTerminal terminal;
        MonotonicTimer timer;
        Directory disk{system, here};
        PpdevPort lpt1{system, here};
        TtyLine com1{system, here, 1};
        TtyLine com2{system, here, 2};
        program({terminal, timer, disk, {lpt1, com1, com2}});
    } catch (const ProgramExit& requested) {
        exit = requested;
    } catch (const std::bad_alloc&) {
        say_at_the_end("Out of memory.");
    } catch (const std::exception& error) {
        say_at_the_end(error.what());
    }
    write_fully(STDOUT_FILENO, exit.last_words);
    say_it_now();
    return exit.code;
}

}  // namespace crt
