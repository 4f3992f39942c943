/*
 * Compares the shipped selectors file with the defaults in the code, in both directions.
 */
#include <gtest/gtest.h>

#include "scraper/linkedin/settings.h"
#include "scraper/local/settings.h"
#include "scraper/maps/settings.h"

namespace quillbay {
namespace {

TEST(SelectorsFile, HoldsExactlyTheLeavesThatAreReadWithTheirDefaults) {
    auto shipped = ConfigDict::load(selectors_file()).values;
    for (const auto& [path, fallback] : Setting::all_defaults()) {
        // Taking each leaf out leaves behind only what no setting reads. A missing leaf gives an
        // empty handle, which must be tested before `mapped()`.
        const auto leaf = shipped.extract(path);
        EXPECT_TRUE(leaf && leaf.mapped() == fallback) << path << " is missing or differs from its default";
    }
    for (const auto& [path, value] : shipped) {
        EXPECT_TRUE(std::holds_alternative<ConfigDict::Mapping>(value)) << "Nothing reads " << path;
    }
}

}  // namespace
}  // namespace quillbay
