/*
 * Checks that on_linux turns what a program throws into an exit code: 2 and a message on standard
 * error when memory runs out, and the thrown code itself for ProgramExit.
 */
#include "platform/linux/host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>

#include "platform/pc.h"

namespace crt {
namespace {

using ::testing::HasSubstr;

TEST(Host, RunningOutOfMemoryEndsWithCodeTwoAndSaysSo) {
    ::testing::internal::CaptureStderr();
    const int code = on_linux([](LinuxHost&) { throw std::bad_alloc{}; });
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_THAT(said, HasSubstr("Out of memory."));
}

TEST(Host, AProgramThatAsksToEndGivesItsOwnCode) {
    EXPECT_EQ(on_linux([](LinuxHost&) { throw ProgramExit{.code = 1}; }), 1);
}

}  // namespace
}  // namespace crt
