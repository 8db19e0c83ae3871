// crt-soak [program] [keys] [seed]: random keys against one program or all twenty, on virtual time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/soak.h"

namespace {

// Gives 1 for a program that stalled or left a stray file and 0 otherwise, so that main can add
// the results up. The seconds are real time, unlike the program's own.
int soak_one(const crt::Program& program, long keys, std::uint32_t seed) {
    const auto began = std::chrono::steady_clock::now();
    const crt::bench::SoakReport report = crt::bench::soak(program, seed, keys);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%-11s %9ld keys  %4d runs  %d stalls  %zu stray files  %.1f s\n",
                std::string{program.name}.c_str(), report.keys, report.runs, report.stalls,
                report.stray_files.size(), seconds);
    return report.stalls == 0 && report.stray_files.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string name = argc > 1 ? argv[1] : "all";
    const long keys = argc > 2 ? std::atol(argv[2]) : 100'000;
    const auto seed = static_cast<std::uint32_t>(argc > 3 ? std::atol(argv[3]) : 1);
    int failures = 0;
    // Each program's soak starts its own dice from the same seed, so a program run alone gets the
    // same draws as in a run of all.
    for (const crt::Program& program : crt::all_programs()) {
        if (name == "all" || name == program.name) failures += soak_one(program, keys, seed);
    }
    return failures == 0 ? 0 : 1;
}
