#include "base/numbers.h"

#include <gtest/gtest.h>

namespace quillbay {
namespace {

TEST(Numbers, ReadsWholeNumbersOrNothing) {
    EXPECT_EQ(parse_integer(" +42\n"), 42);
    EXPECT_EQ(parse_integer("-٤２𝟗"), -429);
    EXPECT_EQ(parse_count("1,234,567"), 1234567);
    for (const char* text : {"", ",", "+-1", "1.5", "12a", "1 2", "9223372036854775808"}) {
        EXPECT_EQ(parse_count(text), std::nullopt) << text;
    }
}

TEST(Numbers, ReadsAndWritesFiniteReals) {
    EXPECT_EQ(parse_real("-33.86"), -33.86);
    EXPECT_EQ(parse_real("٤.٥"), 4.5);
    for (const char* text : {"", "4,5", "inf", "nan", "1e999", "0x10"})
        EXPECT_EQ(parse_real(text), std::nullopt) << text;
    EXPECT_EQ(format_real(12), "12.0");
    EXPECT_EQ(format_real(-0.1), "-0.1");
    EXPECT_EQ(format_real(0.00001), "1e-05");
}

}  // namespace
}  // namespace quillbay
