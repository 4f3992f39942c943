// The readers on pages that the stand-in's own places do not cover.
#include "fixtures/browser_test.h"
#include "fixtures/records.h"
#include "scraper/maps/keyword_reader.h"
#include "scraper/maps/listing_detail.h"
#include "scraper/maps/opening_hours.h"

namespace quillbay::maps {
namespace {

using testing::ElementsAre;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class MapsPages : public test::BrowserTest {};

// Each page takes away the source that won before, so the next one in the order has to answer.
TEST_F(MapsPages, TheKeywordComesFromTheBoxThenTheAddressThenTheTitle) {
    test::load_selectors("search: {input_selector: '#own'}");
    const std::string title = "<title>titled - Google Maps</title>";
    const std::string search = "https://www.google.com/maps/search/in+address/";
    // The configured selector wins over the built-in box. The value is trimmed at its ends, but
    // the two blanks inside it stay.
    show("<input id=searchboxinput value=built-in><input id=own value=' own  box '>", search);
    EXPECT_EQ(read_current_keyword(page), "own  box");
    // An element without a value and a box with a blank one are both passed over.
    show("<p id=own></p><input id=searchboxinput value=' '><input name=q value=later>", search);
    EXPECT_EQ(read_current_keyword(page), "later");
    show(title, search);
    EXPECT_EQ(read_current_keyword(page), "in address");
    show(title);
    EXPECT_EQ(read_current_keyword(page), "titled");
}

TEST_F(MapsPages, AListWithoutAnEndTextEndsAfterFourPassesWithoutNews) {
    // The sentence about the end stands outside the feed, so it does not stop the passes.
    show(R"(<div role=feed><a class=hfpxzc>no link</a><a class=hfpxzc href=/a>A</a>
            <a class=hfpxzc href=/a aria-label=Again>A</a><a class=hfpxzc href=/b aria-label=B>B</a></div>
            <p>You've reached the end of the list)");
    const auto cards = collect_all_cards(page);
    // A link without an address is no card, and a repeated address gives one card. The first link
    // to /a settles its name: it has no label, so the name stays empty even though "Again" comes
    // later.
    EXPECT_THAT(cards,
                ElementsAre(testing::FieldsAre("", "/a", testing::_), testing::FieldsAre("B", "/b", testing::_)));
    // The pauses show how many passes were made.
    EXPECT_EQ(clock.pauses().size(), 4);
}

// The first request fails. The callback puts the real page in place before an answer goes out, so
// that a later attempt finds it.
TEST_F(MapsPages, APlaceThatLoadsOnTheSecondAttemptIsReadThroughItsFallbacksAndPastCommas) {
    test::load_selectors("detail_pane: {title: h2, top_image: '.cover', top_image_fallbacks: ['', '#none', '.other']}");
    const std::string route = "www.google.com/maps/place/x";
    server.fail(route);
    server.before_answering(route, [&] {
        // The heading holds only an icon glyph, so the card's name is used. The cover has no
        // source, one fallback selector is empty and one matches nothing, which leaves `.other`.
        // "(,)" has no digits, so the count comes from the label with 1,020, whose 4.9 does not
        // replace the 4.3 already read. "Rated, 5 stars" has no count and gives no row of the
        // histogram.
        server.serve(route, R"(<h2>&#xe0c8;</h2><img class=cover><img class=other src="https://i.sites.test/a">
            <div class=F7nice>4.3 (,)</div><span aria-label="Photos, reviews"></span>
            <span aria-label="Rated 4.9 stars, 1,020 reviews"></span>
            <div aria-label="Rated, 5 stars"></div><div aria-label="2 stars, 31 reviews"></div>
            <table><tr class=y0skT><td>Friday<td>9–5</table>
            <button role=tab disabled>Reviews</button><button role=tab>Tickets</button>
            <div aria-label=Admission>Adult $12 Child $6</div>)");
    });

    // There is no keyword here, and so no Keyword cell in the result.
    const auto listing = extract_listing(page, {"From the card", "https://" + route}, std::nullopt);
    EXPECT_EQ(test::cells_of(listing), (test::Cells{{"Name", "From the card"},
                                                    {"URL", "https://" + route},
                                                    {"Top_Image_URL", "https://i.sites.test/a"},
                                                    {"Rating", "4.3"},
                                                    {"Reviews", "1020"},
                                                    {"2_Stars", "31"},
                                                    {"Friday", "9–5"},
                                                    {"Hours_Info", "Friday 9–5"},
                                                    {"Pricing", "$12"}}));
    // The first pause is the wait between the failed attempt and the next.
    EXPECT_EQ(clock.pauses().front(), 1.5);
}

TEST_F(MapsPages, HoursFillTheDaysThatRowsNameAndKeepAnHoursLineAlreadyRead) {
    // The drop-down cannot be clicked, so the rows that the page already shows are read.
    show(R"(<button aria-label="Open now" disabled>Open</button>
            <table><tr class=WvfeUd><td>Monday<td>9 AM–5 PM<tr class=y0skT><td>Sunday<td></table>)");
    // Both fields are filled beforehand. No row names Friday, so its hours must survive.
    Listing listing{.hours_info = "Open now", .friday = "9–5"};
    extract_hours(page, listing);
    // "Open now" stays instead of being rebuilt from the rows, and a day with an empty cell counts
    // as closed.
    EXPECT_EQ(
        test::cells_of(listing),
        (test::Cells{{"Hours_Info", "Open now"}, {"Monday", "9 AM–5 PM"}, {"Friday", "9–5"}, {"Sunday", "Closed"}}));
}

TEST_F(MapsPages, AnyPartOfTheAddressSplitsItAndBlankPhotoTagsGiveAnEmptyText) {
    const std::string url = "https://www.google.com/maps/place/y";
    // The heading has to win over the name "Card", and both photo tags hold nothing but white
    // space.
    show(R"(<h1 class=DUwDvf>Pier</h1><button data-item-id=address>1 Main St, Springfield, IL 62704</button>
            <div class=Qi3Lb> </div><div class=Qi3Lb>&#10;</div>)",
         url);
    const CardRef card{"Card", url};
    // Asking for the city alone is enough to read the address and fill all its parts. The state
    // keeps its postcode, which also appears in Zip. Blank tags give an empty text, which differs
    // from a missing one.
    EXPECT_EQ(test::cells_of(extract_listing(page, card, "pier", HeaderSet{"City", "Photo_Tags"})),
              (test::Cells{{"Keyword", "pier"},
                           {"Name", "Pier"},
                           {"URL", url},
                           {"Full_Address", "1 Main St, Springfield, IL 62704"},
                           {"Street_Address", "1 Main St"},
                           {"City", "Springfield"},
                           {"State", "IL 62704"},
                           {"Zip", "62704"},
                           {"Photo_Tags", ""}}));
    // With only the full address wanted, it is read but not split.
    const auto unsplit = extract_listing(page, card, "pier", HeaderSet{"Full_Address"});
    EXPECT_EQ(unsplit.full_address, "1 Main St, Springfield, IL 62704");
    EXPECT_EQ(unsplit.city, std::nullopt);
}

TEST_F(MapsPages, WithoutRetriesAPlaceIsStillOpenedOnce) {
    // Zero attempts must not mean that the place is never opened.
    test::load_selectors("retry: {max_attempts: 0}");
    server.serve("www.google.com/maps/place/next", "<h1 class=DUwDvf>Next</h1>");
    // The page of another place is already open and has an address, while the next place has none.
    show("<h1 class=DUwDvf>Previous</h1><button data-item-id=address>Elsewhere</button>",
         "https://www.google.com/maps/place/previous");
    const auto listing = extract_listing(page, {"Card", "https://www.google.com/maps/place/next"}, std::nullopt,
                                         HeaderSet{"Full_Address"});
    EXPECT_EQ(listing.name, "Next");
    // "Elsewhere" here would mean that the previous page had been read.
    EXPECT_EQ(listing.full_address, std::nullopt);
}

}  // namespace
}  // namespace quillbay::maps
