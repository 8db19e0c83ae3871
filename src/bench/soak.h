// A long run of random keys against a program, with files of every shape and a monitor that comes, goes and
// refuses bytes. What matters is what does not happen: no crash, no undefined behaviour, no endless wait and
// no file outside the working directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/catalog.h"

namespace crt::bench {

struct SoakReport {
    long keys = 0;
    int runs = 0;                          // the program was started anew after it ended through QUIT
    int stalls = 0;                        // it waited for an hour of its time without reading a key
    std::vector<std::string> stray_files;  // written outside the working directory
};

SoakReport soak(const Program& program, std::uint32_t seed, long keys);

}  // namespace crt::bench
