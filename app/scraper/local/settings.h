// The leaves of app/selectors.yaml that Google Business reads, with their built-in defaults. The file says what each
// is for.
#pragma once

#include "model/config.h"

namespace quillbay::local::settings {

// Must stay above CARD_SELECTORS, which is initialised from it. row_selectors also falls back to
// it.
inline const Texts DEFAULT_CARD_SELECTORS{"div.VkpGBb", "div.uMdZh"};

inline const TextSetting SEARCH_INPUT("local_search", "input_selector");
// A comma in a CSS selector means "either", and matches come in page order, so the part written
// first has no priority.
inline const TextSetting LIST_CONTAINER("local_search", "list_container", "div.dURPMd, div[role='main']");
// Here the order does matter: the first entry is the one waited for, and the collector settles on
// the first that yields a card.
inline const ListSetting CARD_SELECTORS("local_search", "card_selectors", DEFAULT_CARD_SELECTORS);
inline const TextSetting CARD_NAME("local_search", "card_name", "div.dbg0pd");
inline const TextSetting CARD_CLICK("local_search", "card_click", "div[role='button'][jsname='ZfUr6c']");
// Plain page text, not a selector. Like the "Next", "Call " and "reviews" labels below, it is
// English, so these defaults need an English page.
inline const TextSetting END_OF_LIST_TEXT("local_search", "end_of_list_text", "You've reached the end of the list");
// Each default contains "pnnext" or "Next", which find_next_button accepts as proof, so a match
// just has to be enabled.
inline const ListSetting PAGINATION_NEXT("local_search", "pagination_next",
                                         {"a#pnnext", "a[aria-label='Next page']", "a[aria-label='Next']",
                                          "#botstuff a[aria-label*='Next']"});

inline const TextSetting TITLE("local_search", "detail.title", "h2.BK5CCe, h2.pb3iw");
inline const TextSetting CATEGORY("local_search", "detail.category", "span.YhemCb");
inline const TextSetting ADDRESS("local_search", "detail.address");
inline const TextSetting PHONE("local_search", "detail.phone", "a[aria-label^='Call '], div[aria-label^='Call ']");
inline const TextSetting WEBSITE("local_search", "detail.website",
                                 "a[aria-label*='Website'], a[data-item-id='authority']");
inline const TextSetting RATING("local_search", "detail.rating", "span.yi40Hd");
inline const TextSetting REVIEWS("local_search", "detail.reviews", "span.RDApEe, span[aria-label*='reviews']");
inline const TextSetting HOURS_STATUS("local_search", "detail.hours_status");
// `:has-text` is Playwright's own extension, so this works in a locator but not in the browser's
// querySelector.
inline const TextSetting MENU_URL("local_search", "detail.menu_url", "a:has-text('Menu'), a[aria-label*='Menu']");
inline const TextSetting TOP_IMAGE("local_search", "detail.top_image", "img[src*='googleusercontent']");
inline const TextSetting MAPS_LINK("local_search", "detail.maps_link", "a[href*='ftid='], a[href*='/maps/place/']");
inline const TextSetting CLAIM_HINT("local_search", "detail.claim_hint", "Claim this business");

/// Never empty.
inline Texts row_selectors() {
    // A list with nothing but blanks falls back to the defaults, which is why callers can take
    // front() without a check.
    auto selectors = trimmed_non_empty(CARD_SELECTORS.get());
    return selectors.empty() ? DEFAULT_CARD_SELECTORS : selectors;
}

}  // namespace quillbay::local::settings
