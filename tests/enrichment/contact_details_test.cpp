/*
 * Runs short pieces of HTML through read_contact_details and compares what it leaves in a listing.
 * The tests share found_in, which can start from a listing that already holds values, so replacing
 * is covered as well as finding.
 */
#include "enrichment/contact_details.h"

#include <gtest/gtest.h>

#include "fixtures/fast_clock.h"
#include "fixtures/records.h"

namespace quillbay {
namespace {

using test::Cells;

Cells found_in(std::string_view html, Listing listing = {}) {
    read_contact_details(html, listing);
    return test::cells_of(listing);
}

TEST(ContactDetails, TakesTheFirstAddressThatIsNeitherBlockedNorAPicture) {
    const std::pair<std::string, std::string> cases[] = {
        {"Write to First.Last+tag@Mail.Shop.co.uk. Or to b@shop.test", "First.Last+tag@Mail.Shop.co.uk"},
        {R"({"email":"a@shop.test"})", "a@shop.test"},
        {"you@example.com k@o1.sentry.io k@sentry-next.wixpress.com example.com@x.test a@shop.test", "a@shop.test"},
        {"a@2x.png a@2x.JPG a@2x.jpeg a@2x.gif a@2x.webp a@2x.svg a@2x.avif png@shop.gifts", "png@shop.gifts"},
        {"logo@2x.png @handle a@b a@b.c", ""},
    };
    for (const auto& [html, email] : cases) EXPECT_EQ(found_in(html)["Email"], email) << html;
}

TEST(ContactDetails, TakesOnlyTheLinksThatEachSitePatternAllows) {
    // Near misses: netflix.com/a contains x.com/a, and instagramXcom would pass if the pattern's
    // dot stood for any character.
    EXPECT_EQ(found_in("https://m.facebook.com/a https://www.linkedin.com/feed/ https://tiktok.com/tag/a "
                       "https://netflix.com/a https://youtube.com/ https://instagramXcom/a //pinterest.com/a"),
              Cells());
    // Case is ignored in matching but kept in the result, as is &amp;. A link ends at a quote, a
    // no-break space or a tag, and the first one for a site wins.
    EXPECT_EQ(found_in("<a href='HTTP://WWW.Facebook.COM/sharer?u=1&amp;v=2'> https://facebook.com/later "
                       "https://linkedin.com/in/zoë\u00A0and https://twitter.com/a<br>"),
              (Cells{{"Facebook", "HTTP://WWW.Facebook.COM/sharer?u=1&amp;v=2"},
                     {"LinkedIn", "https://linkedin.com/in/zoë"},
                     {"Twitter", "https://twitter.com/a"}}));
}

TEST(ContactDetails, ReplacesWhatItFindsAndKeepsTheRest) {
    // The only address here is a blocked one, so it must not clear the old email.
    EXPECT_EQ(found_in("you@example.com https://x.com/new", {.email = "old", .facebook = "old", .twitter = "old"}),
              (Cells{{"Email", "old"}, {"Facebook", "old"}, {"Twitter", "https://x.com/new"}}));
}

TEST(ContactDetails, ReadsPastMegabytesThatAlmostMatch) {
    // Repeated, each piece keeps starting matches that fail. Two runs of 2.5 MB make a page of
    // about 5 MB.
    for (const std::string piece : {"a", "a.", "a@", ".1", "a@2x.png ", "https://www."}) {
        std::string run;
        while (run.size() < 2'500'000) run += piece;
        const auto html = run + " a@" + run + " a@shop.test https://x.com/a";
        const auto time = test::time_of([&] {
            EXPECT_EQ(found_in(html), (Cells{{"Email", "a@shop.test"}, {"Twitter", "https://x.com/a"}})) << piece;
        });
        EXPECT_LT(time, 20s) << piece;  // A quadratic search would take hours.
    }
}

}  // namespace
}  // namespace quillbay
