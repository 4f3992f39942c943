// The list and its paging, on pages that the stand-in does not cover.
#include "fixtures/browser_test.h"
#include "scraper/local/keyword_reader.h"
#include "scraper/local/pagination.h"
#include "scraper/local/result_cards.h"

namespace quillbay::local {
namespace {

using testing::ElementsAre;

// Already has a query, so the cases add parameters with & and not with a question mark.
const std::string RESULTS = "https://www.google.com/search?udm=1";

class LocalList : public test::BrowserTest {
protected:
    Texts collected_names(std::optional<std::size_t> max_results = std::nullopt) {
        Texts names;
        for (const auto& card : collect_local_cards(page, max_results)) names.push_back(card.name);
        return names;
    }

    /// Turns the page, and gives the new address or else the reason.
    std::string turn() {
        // The address is read again after the turn, so a success reports where the browser ended
        // up, not where it was sent.
        const auto result = go_to_local_next_page(page, page.url());
        return result.success ? page.url() : result.reason;
    }
};

TEST_F(LocalList, RowsGiveTheirNamesAndIdentitiesAndAdvertisementsNone) {
    // The three advertisements are marked in different ways: by a line of text, by a label and by
    // an attribute. Sponsored by nobody, as it happens does not make a row an advertisement, since
    // the word only opens a longer sentence.
    show(R"(<div class=VkpGBb>SPONSORED<br>First ad</div>
            <div class=VkpGBb aria-label="Sponsored result from a company with a long name">Second ad</div>
            <div class=VkpGBb>Third ad<span data-kind=sponsored></span></div>
            <div class=uMdZh>Sponsored Walks</div>
            <div class=VkpGBb>Top<div class=dbg0pd>Two<br>lines</div><span>Sponsored by nobody, as it happens</span></div>
            <div class=VkpGBb>Plain row<br>4.5(12)<a href="//maps.google.com/?cid=1#a"></a></div>
            <div class=VkpGBb>Same link<a href="//maps.google.com/?cid=1#b"></a></div>
            <div class=VkpGBb data-cid=7></div><div class=VkpGBb data-cid=8>X</div><div class=VkpGBb></div>)");
    // The limit is reached with the rows already on the page, so there is no scrolling and no
    // pause.
    EXPECT_THAT(collected_names(2), ElementsAre("Two lines", "Plain row"));
    // The link gains a scheme and loses its fragment. Both rows with cid=1 therefore share one
    // identity, which appears once.
    EXPECT_THAT(sample_card_identities(page),
                ElementsAre("name:two lines", "url:https://maps.google.com/?cid=1", "cid:7"));
    EXPECT_EQ(clock.pauses().size(), 0);

    // Same link is dropped as a repeat of Plain row. The row that has only an id is named after
    // its place among the results, the third. The row reading X and the empty one give nothing.
    EXPECT_THAT(collected_names(), ElementsAre("Two lines", "Plain row", "Place 3"));
    EXPECT_EQ(clock.pauses().size(), 5);

    test::load_selectors("local_search: {card_selectors: []}");
    // An empty list of selectors does not mean that there are no rows. The first kind yields only
    // an advertisement, so the second is tried. The closing sentence on the page ends the
    // collecting at once, and the count of pauses stays at 5.
    show("<div class=VkpGBb>Sponsored</div><div class=uMdZh>Second kind</div>You've reached the end of the list");
    EXPECT_THAT(collected_names(), ElementsAre("Second kind"));
    // A limit of 0 does not mean an empty result.
    EXPECT_THAT(collected_names(0), ElementsAre("Second kind"));
    EXPECT_EQ(clock.pauses().size(), 5);
}

TEST_F(LocalList, TheNextPageIsNextsAddressThenALaterLinkThenTheRaisedOffset) {
    // A control can be disabled by either attribute, so the first two addresses are passed over.
    show(
        "<a aria-label=Next aria-disabled=true href=?start=1></a><a aria-label=Next disabled href=?start=2></a>"
        "<a aria-label=Next href=?start=3></a>",
        RESULTS);
    EXPECT_EQ(turn(), "https://www.google.com/search?start=3");
    // From offset 20, the links to 0 and 20 lead nowhere new. The link to 45 is followed as it
    // stands, without being held to a fixed step.
    show("<a href=?start=0>1</a><a href=?start=20>2</a><a href=?start=45>3</a>", RESULTS + "&start=20");
    EXPECT_EQ(turn(), "https://www.google.com/search?start=45");

    // When the link's address fails, the offset in the results address is raised instead, here
    // from none to 20.
    server.fail("www.google.com/broken");
    show("<a id=pnnext href=/broken>Next</a>", RESULTS);
    EXPECT_EQ(turn(), RESULTS + "&start=20");
}

TEST_F(LocalList, LinksToEarlierPagesAreNoWayOn) {
    // The only link leads back to 180, and at offset 200 the offset is not raised any further, so
    // both ways on are closed.
    show("<a href=?udm=1&start=180>10</a>", RESULTS + "&start=200");
    EXPECT_FALSE(has_local_next_page(page, page.url()));
    EXPECT_EQ(turn(), "Next control not found and start= fallback unavailable");

    show("<p>A place's own page");
    // The browser is on another page at first. It is taken back to the given results address
    // before looking for a next page, which the following line confirms.
    EXPECT_TRUE(has_local_next_page(page, RESULTS + "#here"));
    EXPECT_EQ(page.url(), RESULTS + "#here");
}

TEST_F(LocalList, AClickOnNextCountsOnlyWhenTheResultsChange) {
    // The entries are trimmed and the empty one after the last comma is ignored. The selector
    // button also matches Back, which must not be taken for Next.
    test::load_selectors("local_search: {pagination_next: ' #none , button,'}");
    show(R"(<div class=VkpGBb id=row>First</div><button>Back</button>
            <button onclick="row.textContent = 'Second'">›</button>)");
    // The click changes only the text of the row. That counts as success although the address
    // remains the same.
    EXPECT_EQ(turn(), "https://page.sites.test/");
    clock.set_factors(0.1, 0.05);
    // The second click writes the same text again, so nothing differs from before.
    EXPECT_EQ(turn(), "Next navigation ran but results did not change (stuck on same page)");

    server.fail("page.sites.test/broken");
    test::load_selectors();
    show("<a id=pnnext href=https://page.sites.test/broken>Next</a>");
    EXPECT_EQ(turn(), "Next navigation failed (click and URL fallback)");
}

TEST_F(LocalList, WithoutItsSettingsPagingFailsAsAValueAndTheKeywordIsStillRead) {
    show("<textarea name=q> pubs </textarea>", RESULTS + "&q=other");
    // Removes the whole section, so looking up a paging selector fails. The keyword needs none of
    // it, and the box still wins over q=other in the address.
    SEL.values.erase("local_search");
    EXPECT_FALSE(has_local_next_page(page, RESULTS));
    EXPECT_EQ(turn(), "Next click failed: Config has no attribute 'local_search'");
    EXPECT_EQ(read_local_keyword(page), "pubs");
}

}  // namespace
}  // namespace quillbay::local
