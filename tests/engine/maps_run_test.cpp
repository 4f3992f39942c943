/*
 * Runs the scraper in Maps mode against a test server that plays the results list, the place pages
 * and the websites of the places. A run reads the list, opens the places one by one and sends
 * their records, then visits the websites and sends what it finds as updates. The tests follow
 * that path and break it at different points: by a limit, a stop, held places, a crawler that
 * cannot start, or the loss of the tab, browser or driver. Where the browser survives a run that
 * had a list, the page has to end up back on the search.
 */
#include "fixtures/engine_test.h"
#include "sites/maps/maps_site.h"
#include "sites/websites/websites.h"

namespace quillbay {
namespace {

using test::Cells;
using test::cells_of;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The numbers after !3d and !4d are expected as Lat and Lng, here 39.7817 and -89.6501.
const std::string HARBOUR = "https://www.google.com/maps/place/harbour-cafe/data=!3d39.7817!4d-89.6501";
// Has no such pair of numbers, so its record must come without Lat and Lng.
const std::string KIOSK = "https://www.google.com/maps/place/corner-kiosk/data=!4m2";
const std::string MUSEUM = "https://www.google.com/maps/place/lighthouse-museum/data=!3d3.0738!4d101.5183";
const std::string ZOE = "https://www.google.com/maps/place/cafe-zoe/data=!3d-33.86!4d151.2";

class MapsRun : public test::EngineTest {
protected:
    MapsRun() {
        test::install_maps(server);
        test::install_websites(server);
        page.go_to(search_url);
    }

    // Members are initialised before the constructor body runs, so the address is ready when the
    // constructor opens it, although it is declared further down.
    const std::string search_url = test::maps_search_url("cafés by the sea");
};

TEST_F(MapsRun, ReadsEveryFieldSkipsWhatNeverLoadsAndReturnsToTheSearch) {
    const auto report = scrape({.keyword = "older term"});
    EXPECT_THAT(report.errors, IsEmpty());
    // Five places are listed and one never loads. Ids go to records and not to list entries, so
    // they run from 1 to 4 without a gap.
    ASSERT_EQ(report.records.size(), 4);
    // The star rows add up to the review count: 1834 + 400 + 80 + 30 + 1 = 2345. Sunday's text
    // names another day, and must neither land in Monday nor replace what Monday holds.
    EXPECT_EQ(cells_of(report.records[0]),
              (Cells{{"id", "1"},
                     {"Keyword", "cafés by the sea"},
                     {"Name", "Harbour Cafe"},
                     {"Full_Address", "1600 Main St, Springfield, IL 62704"},
                     {"Street_Address", "1600 Main St"},
                     {"City", "Springfield"},
                     {"State", "IL 62704"},
                     {"Zip", "62704"},
                     {"Plus_Code", "Q8JX+MX Springfield"},
                     {"Website", "https://harbour.sites.test/"},
                     {"Phone", "+1 217-555-0100"},
                     {"Lat", "39.7817"},
                     {"Lng", "-89.6501"},
                     {"Category", "Coffee shop"},
                     {"Rating", "4.6"},
                     {"Reviews", "2345"},
                     {"5_Stars", "1834"},
                     {"4_Stars", "400"},
                     {"3_Stars", "80"},
                     {"2_Stars", "30"},
                     {"1_Stars", "1"},
                     {"Top_Image_URL", "https://lh3.googleusercontent.com/p/harbour=w408"},
                     {"Sub_Title", "Coffee by the water"},
                     {"Pricing", "$10–20"},
                     {"Description", "Small-batch roasts and \"fresh\" pastry."},
                     {"Amenities", "Wi-Fi"},
                     {"Hours", "Open · Closes 5 PM"},
                     {"Hours_Info", "Monday 9 AM–5 PM"},
                     {"Monday", "9 AM–5 PM"},
                     {"Tuesday", "9 AM–12 PM 1–5 PM"},
                     {"Wednesday", "9 AM–5 PM"},
                     {"Thursday", "9 AM–6 PM"},
                     {"Friday", "9 AM–9 PM"},
                     {"Saturday", "Open 24 hours"},
                     {"Sunday", "Opens Monday 9 AM"},
                     {"External_Urls", "https://order.sites.test/harbour, https://book.sites.test/harbour"},
                     {"Photo_Tags", "All, Latte"},
                     {"Menu_Url", "https://harbour.sites.test/menu"},
                     {"Services", "Dine-in · Takeaway"},
                     {"Located_in", "Located in: Old Pier Market"},
                     {"Attributes", "Family-owned"},
                     {"URL", HARBOUR}}));
    EXPECT_EQ(cells_of(report.records[1]),
              (Cells{{"id", "2"}, {"Keyword", "cafés by the sea"}, {"Name", "Corner Kiosk"}, {"URL", KIOSK}}));
    // Only the first part of a longer address counts as the street, so "Harbour Road" appears in
    // Full_Address alone. "40150 Milltown" is split into Zip and City. Days for which no hours are
    // expected are simply left out.
    EXPECT_EQ(cells_of(report.records[2]), (Cells{{"id", "3"},
                                                  {"Keyword", "cafés by the sea"},
                                                  {"Name", "The Lighthouse Museum"},
                                                  {"Full_Address", "Lot 7, Harbour Road, 40150 Milltown, Westshire"},
                                                  {"Street_Address", "Lot 7"},
                                                  {"City", "Milltown"},
                                                  {"State", "Westshire"},
                                                  {"Zip", "40150"},
                                                  {"Website", "http://lighthouse.sites.test/"},
                                                  {"Lat", "3.0738"},
                                                  {"Lng", "101.5183"},
                                                  {"Category", "Museum"},
                                                  {"Rating", "4.2"},
                                                  {"Reviews", "1020"},
                                                  {"Top_Image_URL", "https://lh3.googleusercontent.com/p/lighthouse"},
                                                  {"Pricing", "RM 25.00"},
                                                  {"Hours_Info", "Tuesday: 10 AM–6 PM"},
                                                  {"Tuesday", "10 AM–6 PM"},
                                                  {"Sunday", "Closed"},
                                                  {"URL", MUSEUM}}));
    EXPECT_EQ(cells_of(report.records[3]), (Cells{{"id", "4"},
                                                  {"Keyword", "cafés by the sea"},
                                                  {"Name", "Café Zoë"},
                                                  {"Full_Address", "8 Quay Lane, Sydney"},
                                                  {"Street_Address", "8 Quay Lane"},
                                                  {"City", "Sydney"},
                                                  {"Website", "https://zoe.sites.test/"},
                                                  {"Phone", "02 5550 1234"},
                                                  {"Lat", "-33.86"},
                                                  {"Lng", "151.2"},
                                                  {"Verification_Text", "Claim this business"},
                                                  {"Category", "Cafe"},
                                                  {"Rating", "3.8"},
                                                  {"Reviews", "12"},
                                                  {"Top_Image_URL", "https://lh3.googleusercontent.com/p/zoe"},
                                                  {"URL", ZOE}}));

    EXPECT_THAT(report.log, testing::IsSupersetOf({"Mode: Maps", "Detected keyword: cafés by the sea",
                                                   "Found 5 result(s): 5 new, 0 already scraped."}));
    EXPECT_THAT(report.log, Contains(StartsWith("Skipped 'Ghost Diner': ")));
    EXPECT_EQ(report.log.back(), "Enriching with email/social data from websites...");
    // One entry per record, in order, with an empty string where no email is found. Corner Kiosk
    // has no website at all and still gets its update. The index counts from 0 and the id from 1,
    // so the museum has index 2 and id 3.
    const Texts emails{"hello@harbour.sites.test", "", "tickets@lighthouse.sites.test", ""};
    ASSERT_EQ(report.updates.size(), emails.size());
    for (std::size_t i = 0; i < emails.size(); ++i) {
        EXPECT_EQ(report.updates[i].index, i);
        EXPECT_EQ(report.updates[i].listing.id, i + 1);
        EXPECT_EQ(report.updates[i].listing.email.value_or(""), emails[i]);
    }
    auto backoffs = clock.pauses();
    // Drops the shorter pauses so that just the long waits remain: 1.5 seconds and then twice
    // that, with no third. An ordinary pause that grew beyond 1.3 seconds would show up here too.
    std::erase_if(backoffs, [](double seconds) { return seconds <= 1.3; });
    EXPECT_THAT(backoffs, ElementsAre(1.5, 3.0));
    EXPECT_EQ(page.url(), search_url);
}

TEST_F(MapsRun, ReadsOnlyWhatIsWantedAndTheWebsiteThatEnrichmentNeeds) {
    const auto report = scrape({.wanted_headers = HeaderSet{"Phone", "Email"}, .max_records = 1});
    ASSERT_EQ(report.records.size(), 1);
    // Id, keyword, name, coordinates and link come whatever is asked for. Website is added because
    // Email is wanted, and columns such as the address and rating stay out.
    EXPECT_EQ(cells_of(report.records[0]), (Cells{{"id", "1"},
                                                  {"Keyword", "cafés by the sea"},
                                                  {"Name", "Harbour Cafe"},
                                                  {"Lat", "39.7817"},
                                                  {"Lng", "-89.6501"},
                                                  {"URL", HARBOUR},
                                                  {"Phone", "+1 217-555-0100"},
                                                  {"Website", "https://harbour.sites.test/"}}));
    EXPECT_THAT(report.log, Contains("Reached record limit (1)."));
    ASSERT_EQ(report.updates.size(), 1);
    EXPECT_EQ(report.updates[0].listing.email, "hello@harbour.sites.test");
}

TEST_F(MapsRun, ACrawlerThatCannotStartEndsTheRunWithOneErrorAfterItsRecords) {
    // The variable has to stay set until the run is over, since the crawler is started only after
    // the places have been read. The browser of the test is already running by then and is not
    // affected.
    const test::ScopedVariable broken_node("NODE_OPTIONS", "--no-such-option");  // Only a driver started now fails.
    const auto report = scrape({.max_records = 1});
    EXPECT_THAT(report.column("Name"), ElementsAre("Harbour Cafe"));
    // The failure comes after this step is announced. It costs the updates but not the record that
    // was sent before it.
    EXPECT_EQ(report.log.back(), "Enriching with email/social data from websites...");
    EXPECT_THAT(report.updates, IsEmpty());
    EXPECT_THAT(report.errors, ElementsAre(HasSubstr("driver")));
    EXPECT_EQ(page.url(), search_url);
}

TEST_F(MapsRun, StepsBackFromAPlacePassesOverHeldOnesAndNumbersOn) {
    page.go_to(HARBOUR);
    // An empty set of headers is not the same as none given, which reads everything. Five keys are
    // held, but the ids follow already_count, so the first new record gets id 3. Keys of other
    // kinds may be mixed in with the links of places.
    const auto report = scrape({.wanted_headers = HeaderSet{},
                                .existing_urls = {HARBOUR, MUSEUM, "place:1", "cid:2", "https://profile.test"},
                                .already_count = 2});
    EXPECT_THAT(report.column("URL"), ElementsAre(KIOSK, ZOE));
    EXPECT_THAT(report.column("id"), ElementsAre("3", "4"));
    // The place's page names only that place; the list names the search.
    EXPECT_THAT(report.column("Keyword"), ElementsAre("cafés by the sea", "cafés by the sea"));
    // Café Zoë does have a website, but with no Email wanted it is not read, and no updates
    // follow.
    EXPECT_THAT(report.column("Website"), ElementsAre("", ""));
    EXPECT_THAT(report.updates, IsEmpty());
    EXPECT_EQ(page.url(), search_url);
}

TEST_F(MapsRun, StopFinishesThePlaceUnderWay) {
    // The stop comes while the second place is loading. That place is still read and sent, the
    // third is not opened, and the websites are not visited.
    server.before_answering("www.google.com/maps/place/corner-kiosk/*", [&] { stop_flag->set(); });
    const auto report = scrape({});
    EXPECT_THAT(report.column("Name"), ElementsAre("Harbour Cafe", "Corner Kiosk"));
    EXPECT_EQ(report.log.back(), "Stopped by user.");
    EXPECT_THAT(report.updates, IsEmpty());
    EXPECT_THAT(report.errors, IsEmpty());
    EXPECT_EQ(page.url(), search_url);
}

TEST_F(MapsRun, WithoutAResultsListTheRunFails) {
    // Neither the open page nor the one before it in the history has a list, so stepping back, as
    // from a place page, cannot help. The run must report this instead of ending with no records.
    show("<p>One page", "https://page.sites.test/1");
    show("<p>Another", "https://page.sites.test/2");
    EXPECT_THAT(scrape({}).errors, ElementsAre("Search results panel ('div[role=feed]') is not visible on page. Please "
                                               "perform a search on Google Maps first."));
}

// The parameter names what is lost during the run: the tab, the browser or the driver.
class MapsRunLosing : public MapsRun, public testing::WithParamInterface<std::string> {};

TEST_P(MapsRunLosing, SendsNoHalfReadRecordAndOneError) {
    // This place loads but never shows a title, so the loss comes while the readers absorb errors.
    server.serve("www.google.com/maps/place/corner-kiosk/*", "<script>setTimeout(() => fetch('/read'), 1000)</script>");
    // The request from the page marks the moment of the loss, a second after the place has loaded.
    // The names must match those in the instantiation below, as an unknown one would break
    // nothing.
    server.before_answering("www.google.com/read", [&] {
        if (GetParam() == "Tab") page.close();
        if (GetParam() == "Chrome") kill_browser();
        if (GetParam() == "Driver") kill_driver();
    });
    const auto report = scrape({});
    EXPECT_THAT(report.column("Name"), ElementsAre("Harbour Cafe"));
    EXPECT_THAT(report.errors, ElementsAre(HasSubstr("can still be exported")));
    // A lost browser must not pass for a place that failed to load, since the run would then go on
    // to the places after it.
    EXPECT_THAT(report.log, testing::Not(Contains(StartsWith("Skipped"))));
}

TEST_P(MapsRunLosing, WhileTheListIsScrolledEndsWithOneError) {
    // One link 900 pixels high in a list of 200 gives the list something to scroll. The first
    // scroll sends the request that triggers the loss.
    show(R"(<div role=feed style="height: 200px; overflow-y: scroll">
              <a class=hfpxzc href="https://www.google.com/maps/place/a" style="display: block; height: 900px">A</a>
            </div>
            <script>document.querySelector('[role=feed]').onscroll = () => fetch('/scrolled')</script>)",
         "https://page.sites.test/feed");
    server.before_answering("page.sites.test/scrolled", [&] {
        if (GetParam() == "Tab") page.close();
        if (GetParam() == "Chrome") kill_browser();
        if (GetParam() == "Driver") kill_driver();
    });
    clock.set_factors(1, 1);  // Time for the loss to come while the list is still being read.
    const auto report = scrape({});
    // No place has been opened yet, so there are no records, but the error is worded as it is for
    // a loss later on.
    EXPECT_THAT(report.records, IsEmpty());
    EXPECT_THAT(report.errors, ElementsAre(HasSubstr("can still be exported")));
}

// Runs both tests above once for each value, six in all. The function uses the value as the end of
// the test name, for which GoogleTest accepts only letters, digits and underscores, without
// duplicates.
INSTANTIATE_TEST_SUITE_P(The, MapsRunLosing, testing::Values("Tab", "Chrome", "Driver"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quillbay
