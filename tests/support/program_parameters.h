// The programs as the parameters of a test: printed by name, and named with an underscore for the dash.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "programs/catalog.h"

namespace crt {

inline void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

inline std::string name_of(const ::testing::TestParamInfo<Program>& program) {
    std::string name{program.param.name};
    std::ranges::replace(name, '-', '_');
    return name;
}

}  // namespace crt
