#include "base/text.h"

#include <gmock/gmock.h>

namespace quillbay {
namespace {

using testing::ElementsAre;

TEST(Text, ReplacesEachMalformedSequenceOnce) {
    const std::pair<std::string, std::string> cases[] = {
        {"é😀", "é😀"},
        {"a\xFFz", "a\uFFFDz"},
        {"\xF0\x9F\x98z", "\uFFFDz"},
        {"z\xE2\x82", "z\uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\xED\xA0\xBD", "\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90", "\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(sanitize_utf8(bytes), text);
        EXPECT_EQ(is_valid_utf8(bytes), bytes == text);
    }
}

TEST(Text, CountsAndCutsInCodePoints) {
    EXPECT_EQ(text_length("aé😀"), 3);
    EXPECT_EQ(text_prefix("aé😀z", 3), "aé😀");
    EXPECT_EQ(text_prefix("a", 5), "a");
}

TEST(Text, TrimsUnicodeWhiteSpaceOnly) {
    EXPECT_EQ(trim("\u00A0\u3000\t a b\u202F\r\n\u2028"), "a b");
    EXPECT_EQ(trim(" \u200Ba "), "\u200Ba");
    EXPECT_EQ(trim(" \n"), "");
    EXPECT_EQ(trim("· a·b –", " ·–"), "a·b");
}

TEST(Text, LowerCasesInFull) {
    EXPECT_EQ(to_lower("ÉCOLE İ"), "école i\u0307");
    EXPECT_EQ(to_lower("ΟΔΥΣΣΕΥΣ Σ"), "οδυσσευς σ");
}

TEST(Text, SplitsAtEveryKindOfLineBreak) {
    EXPECT_THAT(split_lines("a\r\nb\rc\u2028\nd\n"), ElementsAre("a", "b", "c", "", "d"));
    EXPECT_THAT(non_blank_lines(" a \n\t\n b"), ElementsAre("a", "b"));
    EXPECT_THAT(split(",a,,", ","), ElementsAre("", "a", "", ""));
}

}  // namespace
}  // namespace quillbay
