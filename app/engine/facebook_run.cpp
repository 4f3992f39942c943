/*
 * Runs a Facebook scrape: it makes sure the search tab shows a Pages search, collects the result
 * cards, drops those already held and reads each remaining page in a tab of its own. The search
 * must be open before collecting, since the cards come from that tab. Stop and the record limit
 * are checked before each card.
 */
#include <fmt/format.h>

#include "engine/mode_runs.h"
#include "scraper/facebook/addresses.h"
#include "scraper/facebook/facebook_detail.h"
#include "scraper/facebook/facebook_keyword.h"

namespace quillbay {
namespace {

constexpr std::string_view NO_PAGES_SEARCH =
    "Could not open a Facebook Pages search. Please sign in and search on Facebook first.";

/// The tab is asked even when the window knows a term: the user may have searched for another one since.
void open_pages_search(Run& run) {
    const auto is_on_pages_search = [&] { return facebook::is_facebook_pages_search_url(run.page().url()); };
    if (!is_on_pages_search()) run.log("Switching the browser to the Facebook Pages search...");
    try {
        run.adopt_keyword("Detected keyword", facebook::ensure_facebook_pages_search(run.page()));
    } catch (const playwright::Error& error) {
        throw std::runtime_error(fmt::format("{}\n\nDetails: {}", NO_PAGES_SEARCH, error.what()));
    }
    // Checked again, as the call above can return without the tab being there. A keyword is
    // required too, either found now or set earlier.
    if (!is_on_pages_search() || !has_text(run.options().keyword)) {
        throw std::runtime_error(std::string(NO_PAGES_SEARCH));
    }
    run.remember_search_page();
    run.log("Search page: " + run.page().url());
}

}  // namespace

void scrape_facebook(Run& run) {
    const auto& options = run.options();
    open_pages_search(run);

    auto cards = facebook::collect_facebook_cards(run.page(), options.max_scrolls, options.existing_urls,
                                                  run.stop_flag(), [&](std::string line) { run.log(std::move(line)); });
    run.drop_held(cards, [](const auto& card) { return Texts{card.page_url}; });
    // `max_scrolls` also caps the pages to open. Held cards are gone by now and do not count: with
    // a limit of 10, 14 cards of which 3 are held leave 11, cut to 10.
    if (options.max_scrolls && cards.size() > *options.max_scrolls) cards.resize(*options.max_scrolls);

    for (const auto& card : cards) {
        if (run.should_end()) break;
        run.collect_in_new_tab(card.text.name, card.page_url, [&](const playwright::Page& tab) {
            return facebook::extract_facebook_page(tab, card, options.wanted_headers);
        });
    }
    if (!run.should_end()) run.log(fmt::format("Finished with {} new page(s).", run.records().size()));
}

}  // namespace quillbay
