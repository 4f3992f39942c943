#include "base/regex.h"

#include <gmock/gmock.h>

namespace quillbay {
namespace {

TEST(Regex, ClassesAndCaseAreUnicodeAware) {
    EXPECT_TRUE(Regex(R"(\d\s\w\u00e9)").full_match("٣\u00A0жé"));
    EXPECT_TRUE(Regex("école", IGNORE_CASE).search("L'ÉCOLE"));
    EXPECT_FALSE(Regex(R"(\bcole)").search("école"));
}

TEST(Regex, AnchorsAsAsked) {
    const Regex pattern("a|ab");
    EXPECT_FALSE(pattern.match("xab"));
    EXPECT_EQ(pattern.match("abc").value()[0], "a");
    EXPECT_EQ(pattern.full_match("ab").value()[0], "ab");
    EXPECT_FALSE(pattern.full_match("ab\n"));
    EXPECT_FALSE(
        pattern.full_match("\xFF"
                           "ab"));
}

TEST(Regex, WalksOverAllMatches) {
    EXPECT_EQ(Regex("x*").replace_all("éxé", "-"), "-é--é-");
    EXPECT_EQ(Regex(R"(\s+)").replace_all("a  b", "$0\\1"), "a$0\\1b");
    EXPECT_THAT(Regex("(a)|(b)")
                    .search_all("a\xFF"
                                "b")
                    .back()
                    .groups,
                testing::ElementsAre("b", "", "b"));
    EXPECT_TRUE(Regex(Regex::escape("a.(b)+[")).full_match("a.(b)+["));
}

TEST(Regex, SurvivesAGroupRepeatedBeyondTheJitStack) {
    EXPECT_TRUE(Regex("^(?:a|(b))*$").search(std::string(100'000, 'a')));
    EXPECT_THROW(Regex("("), RegexError);
}

}  // namespace
}  // namespace quillbay
