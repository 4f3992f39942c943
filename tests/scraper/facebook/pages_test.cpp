/*
 * Runs the search and page readers in a browser whose requests go to a test server, and checks
 * both what they return and which addresses they ask for. The fixture installs the served site
 * first; a test then opens one of its pages or shows a small page of its own under a Facebook
 * address. `collect` runs the card collection and keeps its progress lines, while `extract_bakery`
 * opens one page anew and reads it. Scrolling is told from those lines and from the pauses that
 * the test clock has recorded.
 */
#include "fixtures/browser_test.h"
#include "scraper/facebook/facebook_detail.h"
#include "scraper/facebook/facebook_keyword.h"
#include "sites/facebook/facebook_site.h"

namespace quillbay::facebook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string ROOT = "https://www.facebook.com";

class FacebookPages : public test::BrowserTest {
protected:
    FacebookPages() { test::install_facebook(server); }

    /// The names of the cards; the progress is left in `log`.
    Texts collect(std::optional<std::size_t> max_pages, const SkipSet& held = {}) {
        // Each call starts with an empty log, so a test sees only the lines of its latest
        // collection.
        log.clear();
        Texts names;
        const auto write = [&](std::string line) { log.push_back(std::move(line)); };
        for (const auto& card : collect_facebook_cards(page, max_pages, held, stop_flag, write)) {
            names.push_back(card.text.name);
        }
        return names;
    }

    FacebookPage extract_bakery(const WantedHeaders& headers) {
        // The page is opened anew each time, because an earlier read may have left the tab on a
        // sub-tab.
        page.go_to(bakery.page_url);
        return extract_facebook_page(page, bakery, headers);
    }

    // The card's name is shorter than the page's own "Harbour Bakery", so the name in a record
    // tells whether the intro was read.
    const FacebookCardRef bakery{ROOT + "/HarbourBakery", {.name = "Harbour"}};
    StopFlag stop_flag;
    Texts log;
};

TEST_F(FacebookPages, TheTermComesFromTheAddressTheBoxOrTheTitle) {
    // The first input matches by its label but holds only a blank, so the search has to go on to
    // the second one, whose value is trimmed.
    const std::string box = "<input aria-label='Search Facebook' value=' '><input type=search value=' typed '>";
    struct Case {
        std::string path, html;
        OptionalText term;
        std::string path_afterwards;
    };
    // On another search the address comes before the box, and the title is used last. On a pages
    // search the order differs: the box gives "typed" although the address says "made", and the
    // address stays as it is, so its filters are kept. Without a term the tab does not move.
    const Case cases[] = {
        {"/search/top/?q=made", box, "made", "/search/pages/?q=made"},
        {"/", box, "typed", "/search/pages/?q=typed"},
        {"/", "<title>(1) 'a b' - search results | Facebook</title>", "a b", "/search/pages/?q=a%20b"},
        {"/", "<title>(1) Facebook</title>", std::nullopt, "/"},
        {"/search/pages?q=made&filters=near", box, "typed", "/search/pages?q=made&filters=near"},
    };
    for (const auto& each : cases) {
        show(each.html, ROOT + each.path);
        EXPECT_EQ(ensure_facebook_pages_search(page), each.term) << each.html;
        EXPECT_EQ(page.url(), ROOT + each.path_afterwards);
    }
}

TEST_F(FacebookPages, EachWayInWhichACollectionEnds) {
    // The third card holds nothing but a button label. It has no name and is left out of every
    // result.
    const std::string feed =
        "<div role=article><a href=/Held>Held</a><p>Follow</div><div role=article><a href=/Fresh>Fresh</a><p>Follow"
        "</div><div role=article><a href=/Nameless>Follow</a></div>";
    const SkipSet held{ROOT + "/Held"};

    show(feed);
    // Held pages are returned but not counted as new, hence 1 new page for two names. Having no
    // limit is shown as 9999. Four scrolls that bring nothing new end the collection, each after a
    // pause of 1.8 seconds.
    EXPECT_THAT(collect(std::nullopt, held), ElementsAre("Held", "Fresh"));
    ASSERT_THAT(log, SizeIs(5));
    EXPECT_EQ(log[3], "Scrolling results (4) — 1 new page(s) of 9999 collected...");
    EXPECT_EQ(log[4], "No more new Pages loaded after scrolling.");
    EXPECT_THAT(clock.pauses(), ElementsAre(1.8, 1.8, 1.8, 1.8));

    // With a limit of 2 and one new page, the collection ends after two scrolls and writes no
    // closing line.
    collect(2, held);
    EXPECT_THAT(log, ElementsAre("Scrolling results (1) — 1 new page(s) of 2 collected...",
                                 "Scrolling results (2) — 1 new page(s) of 2 collected..."));

    // The closing text of the feed ends the collection without a scroll, even though the limit is
    // not reached.
    show(feed + "No More Results");
    collect(2, held);
    EXPECT_THAT(log, ElementsAre("Reached the end of Facebook search results."));
    // The limit decides whether to scroll on and does not cut off cards already shown, so a limit
    // of 1 still gives both.
    EXPECT_THAT(collect(1), ElementsAre("Held", "Fresh"));
    EXPECT_THAT(log, IsEmpty());

    // Replaces the query function for a single call. That call removes the replacement, takes its
    // result and only then adds a last card and the closing text. The collector therefore sees the
    // end of a feed whose last card it has not read, and has to read the cards once more.
    show(feed + R"(<script>
        document.querySelectorAll = (selector) => {
          delete document.querySelectorAll;
          const found = document.querySelectorAll(selector);
          document.body.insertAdjacentHTML('beforeend',
                                           '<div role=article><a href=/Last>Last</a><p>Follow</div>End of results');
          return found;
        };</script>)");
    EXPECT_THAT(collect(5), ElementsAre("Held", "Fresh", "Last")) << "The feed ended right after it was first read.";

    // The flag stays set, so this has to be the last case. Even the cards already on the page are
    // not collected.
    stop_flag.set();
    EXPECT_THAT(collect(5), IsEmpty());
}

TEST_F(FacebookPages, OpensOnlyTheSubTabsThatTheSelectionNeeds) {
    // Each case gives the wanted headers and the sub-tabs they cost. Likes are read from the page
    // that is already open, so they need no further request.
    const std::pair<HeaderSet, Texts> cases[] = {
        {{"Additional_information"}, {}},
        {{"Likes"}, {}},
        {{"Instagram"}, {"directory_contact_info"}},
        {{"Categories", "Checked_ins"}, {"directory_basic_info", "directory_category"}},
    };
    const std::string prefix = "www.facebook.com/HarbourBakery?sk=";
    // The server keeps its requests over all cases, so the expected list grows along with them.
    // Each comparison also catches a request too many and a wrong order.
    Texts expected_requests;
    for (const auto& [headers, sub_tabs] : cases) {
        const bool needs_intro = headers.contains("Likes") || headers.contains("Categories");
        EXPECT_EQ(extract_bakery(headers).name, needs_intro ? "Harbour Bakery" : "Harbour");
        for (const auto& sk : sub_tabs) expected_requests.push_back(prefix + sk);
        EXPECT_EQ(server.requests(prefix), expected_requests);
    }
}

TEST_F(FacebookPages, SubTabsThatFailCostTheirFieldsButASignInFailsThePage) {
    page.go_to(bakery.page_url);
    // The failure is set up after the page has loaded, so the intro can still be read while the
    // sub-tabs cannot.
    server.fail("www.facebook.com/HarbourBakery");
    // Without a selection all fields are wanted, so the sub-tabs are tried. The likes come from
    // the intro and survive; the website would have come from a sub-tab.
    const auto record = extract_facebook_page(page, bakery, std::nullopt);
    EXPECT_EQ(record.likes, "1.2K");
    EXPECT_EQ(record.website, std::nullopt);

    show("<main>Harbour</main>", bakery.page_url);
    // A sub-tab that leads to the sign-in page is not treated as a failed one. The error leaves
    // the function, so no half-filled record is returned.
    server.redirect("www.facebook.com/HarbourBakery", ROOT + "/login/");
    EXPECT_THAT([&] { extract_facebook_page(page, bakery, std::nullopt); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("sign-in")));
}

}  // namespace
}  // namespace quillbay::facebook
