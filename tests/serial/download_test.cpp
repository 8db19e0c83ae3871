/*
 * Checks how 128 hexadecimal numbers are read from text, and how a model's file name gives the
 * names of its companion files.
 */
#include "serial/download.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace crt {
namespace {

using ::testing::ElementsAre;

// Each number ends in a space or a newline, so a caller can append another word directly.
std::string numbers(int count, std::string_view each = "20") {
    std::string text;
    for (int n = 0; n < count; ++n) text += std::string{each} + (n % 16 == 15 ? "\n" : " ");
    return text;
}

TEST(EdidFile, Takes128HexadecimalNumbersInAnyCaseAndAnySpacing) {
    // Seven numbers, 120 more and the last make 128; the word 120 keeps only its low byte, 20h.
    const std::optional<Bytes> edid =
        read_edid_numbers("00 ff\tFf\n\n0x1a 0X1B 1C 120 " + numbers(120) + "7f");
    ASSERT_TRUE(edid);
    ASSERT_EQ(edid->size(), 128u);
    EXPECT_THAT(Bytes(edid->begin(), edid->begin() + 7),
                ElementsAre(0x00, 0xFF, 0xFF, 0x1A, 0x1B, 0x1C, 0x20));
    EXPECT_EQ(edid->back(), 0x7F);
}

TEST(EdidFile, RefusesFewerNumbersOrAWordThatIsNone) {
    EXPECT_FALSE(read_edid_numbers(numbers(127)));
    // Here and in the next line there are 128 words, so the bad word fails, not the count.
    EXPECT_FALSE(read_edid_numbers(numbers(127) + "G0"));
    EXPECT_FALSE(read_edid_numbers(numbers(64) + "0x " + numbers(63)));
    EXPECT_TRUE(read_edid_numbers(numbers(128) + "what follows is not read"));
}

TEST(EdidFile, IsNamedAfterTheWholeStem) {
    EXPECT_EQ(edid_file_of("ABC.DAT"), "ABC.edd");
    EXPECT_EQ(ident_file_of("ABC.DAT"), "ABC.2ab");
    EXPECT_EQ(edid_file_of("LONGMODELNAME12.DAT"), "LONGMODELNAME12.edd");
    EXPECT_EQ(ident_file_of("DAT"), ".2ab");
}

}  // namespace
}  // namespace crt
