#include "fixtures/engine_test.h"
#include "sites/facebook/facebook_site.h"

namespace quillbay {
namespace {

using test::Cells;
using test::cells_of;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

const std::string BAKERY = "https://www.facebook.com/HarbourBakery";
const std::string GUILD = "https://www.facebook.com/profile.php?id=1001";
const std::string FLORIST = "https://www.facebook.com/profile.php?id=1002";
const std::string STUDIO = "https://www.facebook.com/photography-studio";
const std::string PAGES_SEARCH = "https://www.facebook.com/search/pages/?q=small%20shops";

class FacebookRun : public test::EngineTest {
protected:
    FacebookRun() {
        test::install_facebook(server, "small shops");
        // Long enough for the feed to grow after a scroll.
        clock.set_factors(0.3, 1);
        page.go_to(start_page(Mode::Facebook));
    }

    test::RunReport scrape_pages(RunOptions options) {
        options.mode = Mode::Facebook;
        auto report = scrape(std::move(options));
        EXPECT_THAT(session.context().pages(), SizeIs(1));
        return report;
    }
};

TEST_F(FacebookRun, SwitchesToPagesReadsEveryFieldAndPausesAfterEachPage) {
    const auto report = scrape_pages({.delay_range = {0.25s, 0.25s}});
    EXPECT_THAT(report.errors, IsEmpty());
    ASSERT_EQ(report.records.size(), 4);
    EXPECT_EQ(cells_of(report.records[0]), (Cells{{"id", "1"},
                                                  {"URL", BAKERY},
                                                  {"Title", "Harbour Bakery"},
                                                  {"Website", "https://harbour.sites.test/"},
                                                  {"Phone", "+1 217-555-0100"},
                                                  {"Email", "hello@harbour.sites.test"},
                                                  {"Location", "1600 Main St, Springfield"},
                                                  {"Categories", "Bakery"},
                                                  {"Hours", "Always open"},
                                                  {"Likes", "1.2K"},
                                                  {"Followers", "1,234"},
                                                  {"Checked_ins", "2,345"},
                                                  {"About", "Sourdough and pastry, baked every morning by the pier."},
                                                  {"Additional_information", "Loaves created with love"},
                                                  {"Instagram", "https://www.instagram.com/harbourbakery"},
                                                  {"Reviews", "1,120 Reviews"},
                                                  {"Rating", "4.8"},
                                                  {"Page_created", "March 3, 2015"},
                                                  {"Status", "True"}}));
    EXPECT_EQ(cells_of(report.records[1]), (Cells{{"id", "2"},
                                                  {"URL", GUILD},
                                                  {"Title", "The Watchmakers Guild"},
                                                  {"Phone", "+44 20 7946 0000"},
                                                  {"Email", "guild@watch.sites.test"},
                                                  {"Location", "2 Clock Lane, Old Town"},
                                                  {"Categories", "Jeweller"},
                                                  {"Hours", "Open now"},
                                                  {"Followers", "20"},
                                                  {"About", "Repairs and restoration."},
                                                  {"Reviews", "1,012 reviews"},
                                                  {"Rating", "4.5"},
                                                  {"Status", "True"}}));
    EXPECT_EQ(cells_of(report.records[2]), (Cells{{"id", "3"},
                                                  {"URL", FLORIST},
                                                  {"Title", "Corner Florist"},
                                                  {"Location", "Main Street, Springfield"},
                                                  {"Categories", "Florist"},
                                                  {"Followers", "7"},
                                                  {"Status", "True"}}));
    EXPECT_EQ(cells_of(report.records[3]), (Cells{{"id", "4"},
                                                  {"URL", STUDIO},
                                                  {"Title", "Photography Studio"},
                                                  {"Website", "http://photo.sites.test/"},
                                                  {"Phone", "+15550123"},
                                                  {"Email", "studio@photo.sites.test"},
                                                  {"Location", "5 Lens Road"},
                                                  {"Categories", "Photographer"},
                                                  {"Reviews", "0 reviews"},
                                                  {"Rating", "Not yet rated"},
                                                  {"Status", "True"}}));

    EXPECT_THAT(server.requests("www.facebook.com/profile.php?id=1001&"),
                ElementsAre(testing::EndsWith("&sk=directory_contact_info")));
    EXPECT_THAT(report.log,
                testing::IsSupersetOf({"Switching the browser to the Facebook Pages search...",
                                       "Detected keyword: small shops", "Reached the end of Facebook search results.",
                                       "Found 5 result(s): 5 new, 0 already scraped."}));
    EXPECT_THAT(report.log, Contains(StartsWith("Skipped 'Members Only': Facebook asked for a sign-in")));
    EXPECT_THAT(clock.pauses(), Contains(0.25).Times(5));
    EXPECT_EQ(page.url(), PAGES_SEARCH);
}

TEST_F(FacebookRun, AnAddressInTheHighlightsIsNoPhoneAndANumberInBracketsIsOne) {
    server.serve("www.facebook.com/search/pages/",
                 "<div role=feed>"
                 "<div role=article><a href=/VenturaStudios>Ventura Studios</a><div>Follow</div></div>"
                 "<div role=article><a href=/QuayChandlery>Quay Chandlery</a><div>Follow</div></div>"
                 "</div><p>End of Results</p>");
    const auto report = scrape_pages({.delay_range = {0s, 0s}});
    EXPECT_THAT(report.errors, IsEmpty());
    EXPECT_THAT(report.column("Title"), ElementsAre("Ventura Studios", "Quay Chandlery"));
    EXPECT_THAT(report.column("Phone"), ElementsAre("+1 818-555-0142", "(075) 555-0128"));
    EXPECT_THAT(report.column("Categories"), ElementsAre("Recording studio", "Marine supply store"));
}

TEST_F(FacebookRun, ThePageCountCountsNewPagesAndALaterRunFollowsANewSearch) {
    const auto first = scrape_pages({.wanted_headers = HeaderSet{}, .max_scrolls = 1});
    EXPECT_THAT(first.column("URL"), ElementsAre(BAKERY));

    page.go_to(test::facebook_search_url("florists"));
    const auto second = scrape_pages({.keyword = "small shops",
                                      .wanted_headers = HeaderSet{},
                                      .existing_urls = {BAKERY, "https://www.linkedin.com/in/ben-tan"},
                                      .already_count = 1,
                                      .max_scrolls = 3});
    EXPECT_THAT(second.column("URL"), ElementsAre(GUILD, FLORIST));
    EXPECT_THAT(second.column("id"), ElementsAre("2", "3"));
    EXPECT_THAT(second.log, Contains("Detected keyword: florists"));
    EXPECT_THAT(server.requests("www.facebook.com/HarbourBakery"), SizeIs(1));
    EXPECT_EQ(page.url(), "https://www.facebook.com/search/pages/?q=florists");
}

TEST_F(FacebookRun, APageThatCannotBeOpenedIsSkippedItsTabClosedAndThePauseKept) {
    server.fail("www.facebook.com/HarbourBakery");
    const auto report = scrape_pages({.max_scrolls = 1, .delay_range = {0.5s, 0.5s}});
    EXPECT_THAT(report.records, IsEmpty());
    EXPECT_THAT(report.errors, IsEmpty());
    EXPECT_THAT(report.log, Contains(StartsWith("Skipped 'Harbour': ")));
    EXPECT_THAT(clock.pauses(), Contains(0.5).Times(1));
}

TEST_F(FacebookRun, StopFinishesThePageUnderWayAndCutsThePauseShort) {
    server.before_answering("www.facebook.com/HarbourBakery", [&] { stop_flag->set(); });
    const auto report = scrape_pages({.max_scrolls = 2, .delay_range = {1h, 1h}});
    EXPECT_THAT(report.column("Categories"), ElementsAre("Bakery"));
    EXPECT_EQ(report.log.back(), "Stopped by user.");
    EXPECT_THAT(report.errors, IsEmpty());
}

TEST_F(FacebookRun, WithoutAPagesSearchTheUserIsToldToSearchFirst) {
    const auto expect_advice = [&] {
        const auto report = scrape_pages({});
        EXPECT_THAT(report.errors, ElementsAre(HasSubstr("search on Facebook first")));
        EXPECT_THAT(report.records, IsEmpty());
    };
    show("<title>Facebook</title>", "https://www.facebook.com/");
    expect_advice();

    page.go_to("https://www.facebook.com/search/pages/");
    expect_advice();

    show("<div role=feed>Sign in</div>", "https://www.facebook.com/login/");
    server.redirect("www.facebook.com/search/pages/", "https://www.facebook.com/login/");
    page.go_to(test::facebook_search_url("shops"));
    expect_advice();

    server.fail("www.facebook.com/search/pages/");
    page.go_to(test::facebook_search_url("shops"));
    expect_advice();
}

}  // namespace
}  // namespace quillbay
