// The runner behind ./run: a program on this terminal and clock, with the simulated monitor on LPT1 and two
// listening lines on COM1 and COM2, in a folder of its own that is kept between runs.
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "bench/sample_models.h"
#include "bench/sample_monitors.h"
#include "bench/wire_log.h"
#include "platform/linux/host.h"
#include "programs/catalog.h"

namespace {

using namespace crt;
using namespace crt::bench;

int list_programs(std::string_view asked) {
    std::cerr << (asked.empty() ? "Name a program."
                                : "There is no program called " + std::string{asked} + '.')
              << " The programs are:\n";
    for (const Program& program : all_programs()) std::cerr << "    " << program.name << '\n';
    return 2;
}

}  // namespace

// runner PROGRAM FOLDER
int main(int argc, char** argv) {
    const std::string_view asked = argc > 1 ? argv[1] : "";
    const Program* program = find_program(asked);
    if (program == nullptr || argc != 3) return list_programs(asked);

    std::error_code error;
    std::filesystem::create_directories(argv[2], error);
    if (error || chdir(argv[2]) != 0) {
        std::cerr << "Cannot work in " << argv[2] << ": " << (error ? error.message() : "cannot enter it")
                  << '\n';
        return 2;
    }

    return on_linux([&](LinuxHost& host) {
        lay_out_bench(host.disk, *program);
        IicMonitor monitor{host.timer};
        fit_sample_monitor(monitor, program->name);
        SerialRecorder com1{host.timer};
        SerialRecorder com2{host.timer};
        WireLog log{"wire.log", program->name, host.timer, monitor, com1, com2};
        LoggingTerminal terminal{host.terminal, log};
        program->run({terminal, host.timer, host.disk, {monitor, com1, com2}});
    });
}
