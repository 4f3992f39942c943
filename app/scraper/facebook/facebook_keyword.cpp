#include "scraper/facebook/facebook_keyword.h"

#include "base/url.h"
#include "scraper/facebook/addresses.h"
#include "scraper/facebook/card_text.h"
#include "scraper/search_term.h"

namespace quillbay::facebook {
namespace {

const Texts SEARCH_INPUT_SELECTORS{
    "input[aria-label='Search Facebook']",
    "[role='combobox'][aria-label='Search Facebook']",
    "input[placeholder*='Search Facebook']",
    "input[type='search']",
};

OptionalText read_facebook_keyword(const Page& page) {
    return read_search_term(page, {.input_selectors = SEARCH_INPUT_SELECTORS,
                                   .from_url = keyword_from_facebook_url,
                                   .from_title = keyword_from_title});
}

/// Whether two addresses differ in no more than a fragment and final slashes.
bool is_same_address(std::string_view one, std::string_view other) {
    const auto essence = [](std::string_view url) { return trim(without_fragment(url), "/"); };
    return essence(one) == essence(other);
}

}  // namespace

OptionalText ensure_facebook_pages_search(const Page& page) {
    if (is_facebook_pages_search_url(page.url())) return read_facebook_keyword(page);

    // A search that was made counts for more than what has been typed since.
    auto keyword = keyword_from_facebook_url(page.url());
    if (!keyword) keyword = read_facebook_keyword(page);
    if (!keyword) return std::nullopt;

    // The tab may have got there by itself while the term was being read.
    if (const auto target = facebook_pages_search_url(*keyword); !is_same_address(page.url(), target)) {
        page.go_to(target, 25s);
        pause_for(1s);
        soft_wait(page.locator(R"([role="article"], [role="feed"])"), ElementState::Visible, 12s);
    }
    return keyword;
}

}  // namespace quillbay::facebook
