/*
 * Soaks each program with three fixed seeds, so that a failure can be repeated, and fails when the
 * report has a stall or names a stray file.
 */
#include "bench/soak.h"

#include <gtest/gtest.h>

#include "support/program_parameters.h"

namespace crt {
namespace {

class ShortSoak : public ::testing::TestWithParam<Program> {};

TEST_P(ShortSoak, RandomKeysNeitherCrashNorHangNorWriteOutside) {
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        const bench::SoakReport report = bench::soak(GetParam(), seed, 1500);
        EXPECT_EQ(report.stalls, 0) << seed;
        EXPECT_TRUE(report.stray_files.empty()) << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ShortSoak, ::testing::ValuesIn(all_programs()), name_of);

}  // namespace
}  // namespace crt
