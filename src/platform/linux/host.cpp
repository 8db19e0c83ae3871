/*
 * Builds the machine's hardware, runs a program on it and turns the way it ends into an exit code.
 */
#include "platform/linux/host.h"

#include <unistd.h>

#include <new>

#include "platform/linux/ppdev_port.h"
#include "platform/linux/signals.h"
#include "platform/linux/tty_line.h"
#include "platform/pc.h"

namespace crt {

int on_linux(const std::function<void(LinuxHost&)>& body) {
    install_signal_handlers();
    // Code 2 stands unless the body ends by throwing a ProgramExit, so a plain return gives 2 as
    // well.
    ProgramExit exit{.code = 2};
    try {
        LinuxHost host;
        body(host);
    } catch (const ProgramExit& requested) {
        exit = requested;
    } catch (const std::bad_alloc&) {
        say_at_the_end("Out of memory.");
    } catch (const std::exception& error) {
        say_at_the_end(error.what());
    }
    // The host's scope has ended by now, so this output follows the destruction of its terminal.
    write_fully(STDOUT_FILENO, exit.last_words);
    say_it_now();
    return exit.code;
}

int run_on_linux(const std::function<void(const Hardware&)>& program) {
    return on_linux([&](LinuxHost& host) {
        PpdevPort lpt1{host.system, "."};
        TtyLine com1{host.system, ".", 1};
        TtyLine com2{host.system, ".", 2};
        program({host.terminal, host.timer, host.disk, {lpt1, com1, com2}});
    });
}

}  // namespace crt
