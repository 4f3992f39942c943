/*
 * Checks how typed settings read the global SEL, and how loading a bad selector file reports
 * itself. Settings look their group up in SEL, so a test has to assign it before calling get().
 */
#include "model/config.h"

#include <gmock/gmock.h>

#include "fixtures/environment.h"
#include "platform/files.h"

namespace quillbay {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Config, GroupsAreRequiredAndLeavesOptional) {
    SEL = ConfigDict::parse("site:\n  card: {name: h1, blank: '', unset: , list: [a, b], count: 2.5}\n  bare:");
    EXPECT_EQ(TextSetting("site.card", "name", "default").get(), "h1");
    EXPECT_EQ(TextSetting("site.card", "blank", "default").get(), "");
    // A key that is there with a null value reads as empty; the fallback is only for a key that is
    // absent.
    EXPECT_EQ(TextSetting("site.card", "unset", "default").get(), "");
    EXPECT_EQ(TextSetting("site.card", "missing", "default").get(), "default");
    // A group with nothing under it still counts as present, so its missing leaves take their
    // fallbacks.
    EXPECT_EQ(TextSetting("site.bare", "optional.missing", "default").get(), "default");
    EXPECT_THAT(ListSetting("site.card", "list").get(), ElementsAre("a", "b"));
    EXPECT_THAT(ListSetting("site.card", "name").get(), ElementsAre("h1"));
    EXPECT_THAT(ListSetting("site.card", "unset", {"default"}).get(), ElementsAre());
    EXPECT_EQ(NumberSetting("site.card", "count", 1).get(), 2.5);

    EXPECT_THAT([] { TextSetting("site.profile", "name").get(); },
                ThrowsMessage<ConfigError>("Config has no attribute 'profile'"));
    EXPECT_THAT([] { NumberSetting("site.card", "name", 1).get(); },
                ThrowsMessage<ConfigError>(HasSubstr("site.card.name")));
}

TEST(Config, AFileThatCannotBeReadIsNamedWithItsLine) {
    const test::TempDir folder;
    const auto file = folder / "selectors.yaml";
    // Runs once before the file exists and again after each rewrite below.
    const auto load = [&] { ConfigDict::load(file); };
    EXPECT_THAT(load, ThrowsMessage<ConfigError>(HasSubstr("selectors.yaml")));

    // The bracket opened on the third line is closed by a brace, an empty file holds no mapping,
    // and the last text puts an alias inside its own anchor.
    const std::pair<const char*, const char*> cases[] = {
        {"a:\n  b: 1\n  c: [1, 2}\n", "line 3"}, {"", "mapping"}, {"a: &a\n  b: *a\n", "nested"}};
    for (const auto& [yaml, reason] : cases) {
        platform::save_file(file, yaml);
        EXPECT_THAT(load, ThrowsMessage<ConfigError>(AllOf(HasSubstr("selectors.yaml"), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace quillbay
