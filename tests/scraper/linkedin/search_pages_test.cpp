// The readers of the people search, on pages that the stand-in's own results do not cover.
#include "fixtures/browser_test.h"
#include "scraper/linkedin/keyword_reader.h"
#include "scraper/linkedin/paging.h"
#include "scraper/linkedin/results.h"

namespace quillbay::linkedin {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;

// The cases append queries such as ?keywords=other directly, so the address has to end without a
// query of its own.
const std::string SEARCH = "https://www.linkedin.com/search/results/people/";

class LinkedInSearchPages : public test::BrowserTest {};

Texts describe(const std::vector<LinkedInCardRef>& cards) {
    Texts lines;
    for (const auto& card : cards) {
        lines.push_back(join({card.name, card.title, card.location, card.company_snippet, card.profile_url}, "|"));
    }
    return lines;
}

TEST_F(LinkedInSearchPages, TheTermComesFromTheBoxThenTheAddressThenTheTitle) {
    // The rows leave lower-ranking sources filled in, so a wrong order shows up as a wrong term.
    // The box wins over ?keywords=other; an empty box gives way to the address, where %22 and +
    // decode to quotes and a space. A keyword of + is only a blank, so the title is used, without
    // its (3) and its quotes. A title that is not of a search gives no term.
    const std::tuple<std::string, std::string, OptionalText> cases[] = {
        {"<input placeholder=Search value=' in box '>", "?keywords=other", "in box"},
        {"<title>Other</title><input name=keywords>", "?keywords=%22in+address%22", "\"in address\""},
        {R"(<title>(3) "in title" | search | LinkedIn</title>)", "?keywords=+", "in title"},
        {"<title>(3) Feed | LinkedIn</title>", "", {}},
    };
    for (const auto& [html, query, term] : cases) {
        show(html, SEARCH + query);
        EXPECT_EQ(read_linkedin_keyword(page), term) << html;
    }
}

TEST_F(LinkedInSearchPages, TheFirstSelectorThatGivesACardIsTheLastOneTried) {
    // The two list items give no card, so the entity results are tried next, and the Later row is
    // never counted: 2 + 5 = 7. Five of the seven link to a /in/ path. Of these, a1b2c3d4 gives no
    // card and the second link to ann is a repeat, which leaves three cards. Cy Young has no text
    // at all and gets the name from the slug.
    show(R"(<div role=listitem>No link</div><div role=listitem><a href=/in/a1b2c3d4></a></div>
        <div class=entity-result><a href=/in/ann></a><span aria-hidden=true hidden> Ann Lee
            2nd</span><div hidden class="t-14 t-black">Pilot</div><div hidden class="t-14 t-normal">Oslo</div>
            <p hidden class=entity-result__summary>Current: Pilot at Fjord Air</div>
        <div class=entity-result><a href=/in/ann/?again>Ann again</a></div>
        <div class=entity-result><a href=/in/bo hidden>Bo Berg</a></div>
        <div class=entity-result><a href=/in/cy-young-12345></a></div>
        <div class=entity-result><a href=/redirect?to=/in/di>Di</a></div>
        <div data-chameleon-result-urn><a href=/in/later>Later</a></div>)",
         SEARCH);
    const auto result = collect_linkedin_cards(page);
    EXPECT_THAT(describe(result.cards), ElementsAre("Ann Lee|Pilot|Oslo|Fjord Air|https://www.linkedin.com/in/ann",
                                                    "Bo Berg||||https://www.linkedin.com/in/bo",
                                                    "Cy Young||||https://www.linkedin.com/in/cy-young-12345"));
    EXPECT_THAT(result, FieldsAre(testing::_, 7, 5, 2, false, false, SEARCH));

    // A single string is accepted where the settings otherwise hold a list.
    test::load_selectors("linkedin: {search: {card_selectors: 'div[data-chameleon-result-urn]'}}");
    EXPECT_THAT(describe(collect_linkedin_cards(page).cards), ElementsAre(StartsWith("Later|")));
    // A malformed card selector has to surface as an error, since an empty result would look like
    // a search without matches.
    test::load_selectors("linkedin: {search: {card_selectors: ['div[']}}");
    EXPECT_THROW(collect_linkedin_cards(page), playwright::Error);
}

TEST_F(LinkedInSearchPages, TheWindowScrollsWhenTheMainColumnDoesNot) {
    // The link exists only from a scroll position of 2000 and turns into the Next button at 7000.
    // The card must therefore be gathered on the way down, not after the scrolling has ended. The
    // ||= fills the column only while it is empty, so the link does not come back once the button
    // has replaced it.
    show(R"(<!doctype html><main style="height: 9000px"></main><script>setInterval(() => {
            if (scrollY >= 2000) document.querySelector('main').innerHTML ||= '<a href=/in/ann>Ann</a>';
            if (scrollY >= 7000) document.querySelector('a').outerHTML = '<button>Next</button>';
        }, 10)</script>)");
    clock.set_factors(0.5, 1);
    EXPECT_THAT(collect_linkedin_cards(page), FieldsAre(testing::SizeIs(1), 1, 1, 0, true, true, testing::_));
    EXPECT_TRUE(has_next_page(page));
}

TEST_F(LinkedInSearchPages, NextMustBeShownEnabledAndCalledNext) {
    // A disabled match is passed over for an enabled one behind it, but not without limit: after
    // eight disabled buttons the ninth, enabled one is no longer reached. The class or the label
    // alone is enough when the visible text is just an arrow.
    const std::pair<std::string, bool> cases[] = {
        {"<button disabled>Next</button><button aria-disabled=true>Next</button><button hidden>Next</button>", false},
        {"<button disabled>Next</button><button aria-disabled=false>Next</button>", true},
        {"<button class=artdeco-pagination__button--next>›</button>", true},
        {"<a aria-label=Next>›</a>", true},
        {join(Texts(8, "<button disabled>Next</button>"), "") + "<button>Next</button>", false},
    };
    for (const auto& [html, has_next] : cases) {
        show(html);
        EXPECT_EQ(has_next_page(page), has_next) << html;
    }

    // The string is split at its commas. The malformed div[ and the blank entry are skipped,
    // unlike a malformed card selector, which throws. The plain Next button is not matched by what
    // remains, and the pager link is refused because it reads Back.
    test::load_selectors("linkedin: {search: {pagination_next: 'div[, , .pager '}}");
    show("<button>Next</button><a class=pager>Back</a>");
    EXPECT_THAT(go_to_next_page(page), FieldsAre(false, "Next control not found or disabled"));
    show("<a class=pager aria-label='next page'>›</a>");
    EXPECT_TRUE(has_next_page(page));
}

TEST_F(LinkedInSearchPages, AClickCountsOnlyWhenTheResultsChange) {
    // The page carries the three signs by which a change can be recognised: its address, its first
    // profile link and its current page number.
    const auto click_that_does = [&](const std::string& script) {
        show("<a id=first href=/in/ann>Ann</a><button id=number aria-current=page>Page 1</button><button onclick=\"" +
                 script + "\">Next</button>",
             SEARCH);
        return go_to_next_page(page);
    };
    // Each script alters one sign and leaves the other two alone. The link changes half a second
    // after the click, so a single look straight after clicking would miss it.
    for (const auto* change : {"location.search = 'page=2'", "setTimeout(() => first.href = '/in/bo', 500)",
                               "number.textContent = 'Page 2'"}) {
        EXPECT_THAT(click_that_does(change), FieldsAre(true, "")) << change;
    }
    clock.set_factors(0.1, 0.05);
    // All three signs differ here, yet none proves new results: the link is gone, the label has no
    // number, and page=1 is the page that an address without the parameter already means.
    EXPECT_THAT(click_that_does("first.remove(); number.textContent = '…'; history.pushState(null, '', '?page=1')"),
                FieldsAre(false, "Next was clicked but results did not change (stuck on same page)"));

    // A map in place of the selectors makes reading them fail. Both functions turn that into a
    // return value, so callers need not catch anything.
    test::load_selectors("linkedin: {search: {pagination_next: {not: a list}}}");
    EXPECT_FALSE(has_next_page(page));
    EXPECT_THAT(go_to_next_page(page), FieldsAre(false, StartsWith("Next click failed: ")));
}

}  // namespace
}  // namespace quillbay::linkedin
