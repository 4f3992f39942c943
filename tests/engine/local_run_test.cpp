/*
 * Runs the scraper in Local mode against pages from a test server and checks the records, log
 * lines, errors and last address that come back. The fixture installs the sites and opens the
 * start page; a test then scrapes the installed results or puts a small page of its own in their
 * place with show. A plain scrape stands alone, while scrape_more hands the keys and the count of
 * earlier runs to the next one. The order of those calls matters, because each changes what the
 * next run skips and how it numbers its records.
 */
#include <fmt/format.h>

#include "fixtures/engine_test.h"
#include "sites/local/local_site.h"
#include "sites/websites/websites.h"

namespace quillbay {
namespace {

using test::Cells;
using test::cells_of;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Expected links are this prefix plus the percent-encoded place id, so g/zoe gives a link ending
// in g%2Fzoe.
const std::string PLACE_ID_LINK = "https://www.google.com/maps/search/?api=1&query_place_id=";

class LocalRun : public test::EngineTest {
protected:
    LocalRun() {
        test::install_local(server, "cafés");
        test::install_websites(server);
        page.go_to(start_page(Mode::Local));
    }

    /// Runs as the window would, which holds what the earlier runs have collected.
    test::RunReport scrape_more(std::optional<std::size_t> max_records, HeaderSet wanted_headers = {"Full_Address"}) {
        // The held keys make the run pass over known places, and the count lets the ids go on:
        // with 3 held, the next record gets id 4.
        auto report = scrape({.mode = Mode::Local,
                              .wanted_headers = std::move(wanted_headers),
                              .existing_urls = held_keys,
                              .already_count = held_count,
                              .max_records = max_records});
        // A record can have several keys, and a place met again may show just one of them, so all
        // of them are held.
        for (const auto& record : report.records) {
            for (const auto& key : skip_keys(record)) held_keys.insert(key);
        }
        held_count += report.records.size();
        // Tests that expect an error have to call scrape directly, since this check would fail
        // them.
        EXPECT_THAT(report.errors, IsEmpty());
        return report;
    }

    const std::string search_url = test::local_search_url("cafés");
    SkipSet held_keys;
    std::size_t held_count = 0;
};

// The term read from the page replaces the keyword passed in, so "older term" must not turn up in
// any record.
TEST_F(LocalRun, ReadsEveryFieldOfEveryPageAndEndsAtTheFirstEmptyOne) {
    const auto report = scrape({.mode = Mode::Local, .keyword = "older term"});
    EXPECT_THAT(report.errors, IsEmpty());
    ASSERT_EQ(report.records.size(), 5);
    // Compares the whole set of cells, so a column that is filled but not listed here fails the
    // test just as a missing one does. Index 0 stands for id 1.
    const auto expect_record = [&](std::size_t index, Cells cells) {
        cells.insert({{"id", std::to_string(index + 1)}, {"Keyword", "cafés"}});
        EXPECT_EQ(cells_of(report.records[index]), cells);
    };
    expect_record(0, {{"Name", "Harbour Cafe"},
                      {"Full_Address", "1600 Main St, Springfield, IL 62704"},
                      {"Street_Address", "1600 Main St"},
                      {"City", "Springfield"},
                      {"State", "IL 62704"},
                      {"Zip", "62704"},
                      {"Phone", "+1 217-555-0100"},
                      {"Website", "https://harbour.sites.test/"},
                      {"Lat", "39.7817"},
                      {"Lng", "-89.6501"},
                      {"Category", "Coffee shop"},
                      {"Rating", "4.6"},
                      {"Reviews", "2345"},
                      {"Pricing", "$10–20"},
                      {"Hours", "Open · Closes 5 PM"},
                      {"Monday", "9 AM–5 PM"},
                      {"Tuesday", "9 AM–12 PM 1–5 PM"},
                      {"Wednesday", "9 AM–5 PM"},
                      {"Thursday", "9 AM–6 PM"},
                      {"Friday", "9 AM–9 PM"},
                      {"Saturday", "Open 24 hours"},
                      {"Sunday", "Closed"},
                      {"Services", "Dine-in, Takeaway, No delivery"},
                      {"Menu_Url", "https://harbour.sites.test/menu"},
                      {"Top_Image_URL", "https://lh3.googleusercontent.com/p/harbour=w800-h800-n-k-no"},
                      {"URL", "https://www.google.com/maps?ftid=0x1:0xa"}});
    // The postcode stands before the city here: "50450 Kuala Lumpur" is split into Zip and City,
    // and the last part becomes State.
    expect_record(1, {{"Name", "Café Zoë"},
                      {"Full_Address", "12 Jalan Ampang, 50450 Kuala Lumpur, Wilayah"},
                      {"Street_Address", "12 Jalan Ampang"},
                      {"City", "Kuala Lumpur"},
                      {"State", "Wilayah"},
                      {"Zip", "50450"},
                      {"Phone", "03-2161 0000"},
                      {"Website", "https://zoe.sites.test/"},
                      {"Verification_Text", "Claim this business"},
                      {"Rating", "4.9"},
                      {"Reviews", "87"},
                      {"Hours", "Closed · Opens 8 AM"},
                      {"Monday", "8 AM–1 PM"},
                      {"Tuesday", "8 AM–4 PM"},
                      {"Wednesday", "8 AM–4 PM"},
                      {"Thursday", "8 AM–4 PM"},
                      {"Friday", "8 AM–4 PM"},
                      {"Saturday", "8 AM–4 PM"},
                      {"Sunday", "Closed"},
                      {"Services", "Kerbside pickup"},
                      {"Top_Image_URL", "https://lh3.googleusercontent.com/p/zoe=s800-c"},
                      {"URL", PLACE_ID_LINK + "g%2Fzoe"}});
    expect_record(2, {{"Name", "Farm 2 Table"},
                      {"Full_Address", "12 Mill Rd., Leeds"},
                      {"Street_Address", "12 Mill Rd."},
                      {"City", "Leeds"},
                      {"Phone", "(212) 555-0100"},
                      {"Website", "https://farm.sites.test/?utm_source=google.com"}});
    // A name made of digits must still be read as the name. The place id holds quotes and brackets
    // that would end a quoted attribute selector early, so it has to be handled as plain text and
    // percent-encoded in the link.
    expect_record(3, {{"Name", "1919"},
                      {"Full_Address", "8 Pier Avenue, Hull"},
                      {"Street_Address", "8 Pier Avenue"},
                      {"City", "Hull"},
                      {"Phone", "+441482000"},
                      {"Category", "Bar"},
                      {"Rating", "4.1"},
                      {"Reviews", "12"},
                      {"Pricing", "€20–30"},
                      {"Hours", "Add hours"},
                      {"URL", PLACE_ID_LINK + "x%27%5D%2C%20%5Bid%5E%3D%27pv-"}});
    expect_record(4, {{"Name", "Corner Kiosk"},
                      {"Full_Address", "3 Station Road, York"},
                      {"Street_Address", "3 Station Road"},
                      {"City", "York"}});

    // One update comes for each record, even for the last one, which has no website.
    ASSERT_EQ(report.updates.size(), 5);
    EXPECT_TRUE(report.updates[0].listing.email);
    // Checks that these lines occur, not their order. Ghost Diner is on the first page but cannot
    // be opened, so the count after that page is 2 and not 3.
    EXPECT_THAT(report.log,
                testing::IsSupersetOf(Texts{
                    "Mode: Google Business", "Detected keyword: cafés", "Scanning Google Business results (Page 1)...",
                    "Skipped 'Ghost Diner': Could not open detail box for 'Ghost Diner'",
                    "Page 1 done (2 listing(s) so far). Advancing via Next / start=…",
                    fmt::format("Advanced to Google Business Page 2 ({0} → {0}&start=20).", search_url),
                    "Found 3 result(s): 2 new, 1 already scraped.", "Page 4 has no results. Ending crawl."}));
    EXPECT_EQ(page.url(), search_url + "&start=40");
}

TEST_F(LocalRun, EndsAtTheLimitAndOnStopAndTheNextRunAddsTheRest) {
    const auto limited = scrape_more(2, {"Email", "Full_Address"});
    EXPECT_THAT(limited.log, Contains("Reached record limit (2)."));
    ASSERT_EQ(limited.records.size(), 2);
    // Website is read without being asked for, because Email is looked up from it. The phone and
    // hours of this place stay out.
    EXPECT_EQ(cells_of(limited.records[1]), (Cells{{"id", "2"},
                                                   {"Keyword", "cafés"},
                                                   {"Name", "Café Zoë"},
                                                   {"Full_Address", "12 Jalan Ampang, 50450 Kuala Lumpur, Wilayah"},
                                                   {"Website", "https://zoe.sites.test/"},
                                                   {"Verification_Text", "Claim this business"},
                                                   {"URL", PLACE_ID_LINK + "g%2Fzoe"}}));

    // A place that cannot be opened gives no record, so scrape_more never adds its key.
    held_keys.insert("place:/g/ghost");  // So that all of the first page is held.
    // Sets the flag while this place is being loaded. The place is still finished and sent, and
    // the run ends before the next one.
    server.before_answering("www.google.com/async/place/Farm*", [&] { stop_flag->set(); });
    const auto stopped = scrape_more(std::nullopt);
    EXPECT_THAT(stopped.column("Name"), ElementsAre("Farm 2 Table"));
    EXPECT_EQ(stopped.log.back(), "Stopped by user.");

    stop_flag->clear();
    // The limit counts the records of this run alone: 3 are held already, yet 2 more come,
    // numbered 4 and 5.
    const auto rest = scrape_more(2);
    EXPECT_THAT(rest.column("Name"), ElementsAre("1919", "Corner Kiosk"));
    EXPECT_THAT(rest.column("id"), ElementsAre("4", "5"));
}

TEST_F(LocalRun, HeldPlacesDoNotUseUpTheLimitAndARowsOwnLinkIsHeldToo) {
    // A click copies the text of the clicked card into the heading, which stands in for opening
    // its details. The link in the box is the same for all cards, so it cannot tell them apart.
    std::string html = R"(<body onclick="heading.textContent = event.target.innerText">
        <div class=RorkHe><h2 class=BK5CCe id=heading></h2><a href=/maps?ftid=1></a></div>
        You've reached the end of the list)";
    // Has to come before the loop adds the held cards, so that page 2 has a single card. That card
    // has no cid, only the link that New carries on page 1.
    server.serve("page.sites.test/2", html + "<div class=VkpGBb>New again<a href=/maps/place/new></a></div>");
    for (int cid = 1; cid <= 7; ++cid) {
        html += fmt::format("<div class=VkpGBb data-cid={0}>Held {0}</div>", cid);
        held_keys.insert(fmt::format("cid:{}", cid));
    }
    show(html + R"(<div class=VkpGBb data-cid=8>New<a href=/maps/place/new></a></div>
                   <div class=VkpGBb data-cid=9>Same building<a href=/maps/place/new></a></div>
                   <a id=pnnext href=https://page.sites.test/2>Next</a>)");
    const auto report = scrape_more(3);
    // The cid keeps Same building apart from New despite their shared link. New again is known by
    // that link alone; a limit of 3 would still have had room for it.
    EXPECT_THAT(report.column("Name"), ElementsAre("New", "Same building"));
    EXPECT_EQ(report.log.back(), "Reached last Google Business results page (no Next control and no start= fallback).");
}

TEST_F(LocalRun, PlacesOfAnEarlierPageDoNotUseUpTheLimitOnALaterOne) {
    const std::string box = R"(<body onclick="heading.textContent = event.target.innerText">
        <div class=RorkHe><h2 class=BK5CCe id=heading></h2></div>)";
    std::string rows;
    for (int cid = 1; cid <= 6; ++cid) rows += fmt::format("<div class=VkpGBb data-cid={0}>Cafe {0}</div>", cid);
    server.serve("page.sites.test/2",
                 box + rows + "<div class=VkpGBb data-cid=7>Only here</div>You've reached the end of the list");
    show(box + rows + "<a id=pnnext href=https://page.sites.test/2>Next</a>You've reached the end of the list");
    // Six places on page 1 and one on page 2 make exactly 7. Nothing is held at the start, so the
    // six repeats are known from this run itself; counted twice, they would use up the limit
    // before Only here.
    const auto report = scrape_more(7);
    ASSERT_EQ(report.records.size(), 7);
    EXPECT_EQ(report.column("Name").back(), "Only here");
    EXPECT_THAT(report.log, Contains("Found 7 result(s): 1 new, 6 already scraped."));
    EXPECT_EQ(report.log.back(), "Reached record limit (7).");
}

TEST_F(LocalRun, WithoutCardsOnTheFirstPageTheRunFails) {
    const std::string advice =
        "No Google Business result cards found. Open Google Business, run a query, wait for the listing, then click "
        "Start.";
    // The element has the class of a card but neither a cid nor a link, so it does not count as a
    // result. On the first page that is an error, whereas an empty later page just ends the run.
    const std::string html = "<div class=VkpGBb>Sponsored</div>You've reached the end of the list";
    show(html, search_url);
    EXPECT_THAT(scrape({.mode = Mode::Local}).errors, ElementsAre(advice));
    show(html);
    EXPECT_THAT(
        scrape({.mode = Mode::Local}).errors,
        ElementsAre(advice + " Current URL does not look like Google Business (udm=1): https://page.sites.test/"));
}

}  // namespace
}  // namespace quillbay
