/*
 * Checks that delay text becomes an ordered range, or the fallback as a whole when any part is
 * unreadable.
 */
#include "model/delay_range.h"

#include <gmock/gmock.h>

namespace quillbay {
namespace {

TEST(DelayRangeText, IsANumberOrTwoInAnyOrderAndOtherwiseTheFallback) {
    const DelayRange fallback{11s, 12s};
    // One number serves as both ends, and 6-3 is swapped. In 3--5 the second number is -5, which
    // is raised to 0 and then sorted first.
    for (const auto& [text, range] : std::vector<std::pair<std::string, DelayRange>>{
             {"4", {4s, 4s}},
             {"0", {0s, 0s}},
             {" .5 - 2. ", {0.5s, 2s}},
             {"6-3", {3s, 6s}},
             {"3--5", {0s, 3s}},
             {"1e300", {1e300s, 1e300s}},
         }) {
        EXPECT_EQ(parse_delay_range(text, fallback), range) << text;
    }
    for (const auto* text : {"", "abc", "-3", "3-", "1-2-3", "2–5", "1,5", "1e-3", "inf", "nan", "0x10", "1e400"}) {
        EXPECT_EQ(parse_delay_range(text, fallback), fallback) << text;
    }
}

}  // namespace
}  // namespace quillbay
