#include "enrichment/website_crawler.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "enrichment/overlap_gauge.h"
#include "fixtures/environment.h"
#include "fixtures/records.h"
#include "sites/websites/websites.h"

namespace quillbay {
namespace {

using test::Cells;
using test::cells_of;

class WebsiteCrawler : public testing::Test {
protected:
    WebsiteCrawler() { test::install_websites(server); }

    test::StandInServer server;
};

TEST_F(WebsiteCrawler, ReadsEachWebsiteOnceWhateverItsContentType) {
    server.serve("json.sites.test/", R"({"mail":"a@json.sites.test"})", "application/json");
    // The empty website must cause no request, and the others stay matched to their own listings
    // although their fetches overlap.
    std::vector<Listing> listings{{.website = "https://harbour.sites.test/"},
                                  {.website = ""},
                                  {.website = "http://lighthouse.sites.test/"},
                                  {.website = "https://json.sites.test/"}};
    enrich_listings(listings);

    EXPECT_EQ(cells_of(listings[0]), (Cells{{"Website", "https://harbour.sites.test/"},
                                            {"Email", "hello@harbour.sites.test"},
                                            {"Facebook", "https://www.facebook.com/harbourcafe"},
                                            {"Twitter", "https://x.com/harbourcafe"},
                                            {"Instagram", "https://www.instagram.com/harbourcafe/"},
                                            {"Youtube", "https://www.youtube.com/@harbourcafe"},
                                            {"LinkedIn", "https://www.linkedin.com/company/harbour-cafe"},
                                            {"Tiktok", "https://www.tiktok.com/@harbourcafe"},
                                            {"Pinterest", "https://pinterest.com/harbourcafe"}}));
    EXPECT_EQ(listings[2].email, "tickets@lighthouse.sites.test");
    EXPECT_EQ(listings[3].email, "a@json.sites.test");
    // Any order will do, but a repeated request would fail the test. The lighthouse website takes
    // two, the second for its /en/ page.
    EXPECT_THAT(server.requests(), testing::UnorderedElementsAre("harbour.sites.test/", "lighthouse.sites.test/",
                                                                 "lighthouse.sites.test/en/", "json.sites.test/"));
}

TEST_F(WebsiteCrawler, ABadWebsiteLeavesItsListingUnchangedAndCostsAtMostItsTimeOut) {
    static const std::string page = "new@shop.test https://x.com/new ";  // A handler outlives the test.
    server.on("bad.sites.test/500", [&](const auto&, httplib::Response& response) {
        response.status = 500;
        response.set_content(page, "text/html");
    });
    server.on("bad.sites.test/hangs", [&](const auto&, auto&) { server.stall(); });
    // Both answers promise 1,000,000 bytes and send 32 every 100 ms. The dripping one would take
    // about 52 minutes, so a limit on silence alone would not end it. The resetting one stops
    // after its first piece, whose address must not be used.
    for (const bool resets : {false, true}) {
        // The handler runs after this loop has moved on, so it needs its own copy of resets.
        server.on(resets ? "bad.sites.test/resets" : "bad.sites.test/drips", [&, resets](const auto&, auto& response) {
            response.set_content_provider(1'000'000, "text/html", [&, resets](auto, auto, httplib::DataSink& sink) {
                server.stall(100ms);
                return sink.write(page.data(), page.size()) && !resets;
            });
        });
    }
    // This page redirects to itself.
    server.redirect("bad.sites.test/loops", "/loops");
    server.fail("bad.sites.test/garbage");
    // The byte E9 alone is not valid UTF-8. The whole page is then ignored, even though its
    // address is plain ASCII.
    server.serve("bad.sites.test/latin1", page + "caf\xE9");
    server.serve("uncertified.test/", page);

    // The second website has no scheme, and its listing must stay unchanged even though the same
    // host answers under https.
    std::vector<Listing> listings{{.website = "https://uncertified.test/"}, {.website = "harbour.sites.test"}};
    for (const std::string path : {"500", "hangs", "drips", "resets", "loops", "garbage", "latin1"}) {
        listings.push_back({.website = "https://bad.sites.test/" + path, .email = "old@shop.test"});
    }
    // Copied before the good website joins, whose listing does change. It shows that the bad ones
    // do not end the batch.
    auto expected = listings;
    listings.push_back({.website = "https://zoe.sites.test/"});
    expected.push_back({.website = "https://zoe.sites.test/", .instagram = "https://instagram.com/cafe.zoe"});

    const auto time = test::time_of([&] { enrich_listings(listings); });
    for (std::size_t i = 0; i < listings.size(); ++i) EXPECT_EQ(cells_of(listings[i]), cells_of(expected[i]));
    // The lower bound proves that a slow website was waited for, the upper one that it was given
    // up.
    EXPECT_GE(time, 8s);
    EXPECT_LT(time, 25s);
}

TEST_F(WebsiteCrawler, FetchesEightAtATime) {
    const test::OverlapGauge gauge(server, "zoe.sites.test/", 8);
    // All 20 listings name the same website, and eight requests for it still overlap: equal
    // addresses do not share one fetch.
    std::vector<Listing> listings(20, {.website = "https://zoe.sites.test/"});
    enrich_listings(listings);
    EXPECT_EQ(gauge.peak(), 8);
    EXPECT_THAT(listings, testing::Each(testing::Field(&Listing::instagram, "https://instagram.com/cafe.zoe")));
}

TEST_F(WebsiteCrawler, StartsADriverOnlyForAWebsiteAndReportsItsFailure) {
    const test::ScopedVariable broken_node("NODE_OPTIONS", "--no-such-option");
    std::vector<Listing> listings{{}, {.website = ""}};
    // The driver cannot start here, so the lack of an error proves that none was started.
    EXPECT_NO_THROW(enrich_listings(listings));
    listings.push_back({.website = "https://zoe.sites.test/"});
    // The failure reaches the caller, unlike that of a photo batch, which becomes a status.
    EXPECT_THROW(enrich_listings(listings), playwright::Error);
}

}  // namespace
}  // namespace quillbay
