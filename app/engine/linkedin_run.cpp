/*
 * Crawls a LinkedIn people search page by page. Each results page is collected from the search
 * tab, and its new profiles are opened in tabs of their own, so the search tab stays on the
 * results and can be paged on afterwards. The crawl ends on Stop, at the record limit, without a
 * next page or when paging fails.
 */
#include <fmt/format.h>

#include "engine/mode_runs.h"
#include "scraper/linkedin/keyword_reader.h"
#include "scraper/linkedin/paging.h"
#include "scraper/linkedin/profile_detail.h"

namespace quillbay {
namespace {

void log_diagnostics(Run& run, const linkedin::LinkedInCollectResult& result) {
    if (result.not_people_search) {
        run.log(fmt::format("Warning: this does not look like a LinkedIn people search: {}", result.page_url));
    }
    // Tells a page whose elements matched but yielded nothing apart from one where nothing
    // matched.
    if (result.cards.empty() && result.card_nodes_matched > 0) {
        run.log(fmt::format("{} element(s) matched but gave no profile: {} with a profile link, {} without a name.",
                            result.card_nodes_matched, result.candidates_with_link, result.discarded_no_name));
    } else if (result.used_anchor_fallback && !result.cards.empty()) {
        run.log("No result cards were recognised, so the page's profile links are used instead.");
    }
}

/// Opens the profiles of the page that the search tab shows, and tells whether any of them was new.
bool scrape_results_page(Run& run) {
    auto result = linkedin::collect_linkedin_cards(run.page());
    log_diagnostics(run, result);
    auto& cards = result.cards;
    run.drop_held(cards, [](const auto& card) { return Texts{card.profile_url}; });

    const auto& options = run.options();
    for (const auto& card : cards) {
        if (run.should_end()) break;
        run.collect_in_new_tab(card.name, card.profile_url, [&](const Page& tab) {
            return linkedin::extract_linkedin_profile(tab, card, options.scrape_contact_info, options.wanted_headers);
        });
    }
    // Held cards were dropped above, so what is left was new, even if reading it failed or the run
    // ended midway.
    return !cards.empty();
}

}  // namespace

void scrape_linkedin(Run& run) {
    run.remember_search_page();
    run.adopt_keyword("Detected search term", linkedin::read_linkedin_keyword(run.page()));

    for (int page_number = 1; !run.should_end(); ++page_number) {
        run.log(fmt::format("Scanning LinkedIn results page {}...", page_number));
        const bool had_new_profiles = scrape_results_page(run);
        // The run may have ended within the page, and `should_end` has then logged why; going on
        // would add a misleading message about paging.
        if (run.should_end()) return;

        // A page without new profiles does not end the crawl by itself, since later pages may
        // still have some.
        if (!linkedin::has_next_page(run.page())) {
            return run.log(had_new_profiles ? "Reached the last results page." : "No new profiles and no next page.");
        }
        run.log("Navigating to the next page...");
        if (const auto paging = linkedin::go_to_next_page(run.page()); !paging.success) {
            return run.log(fmt::format("Could not go to the next page, so the crawl ends: {}", paging.reason));
        }
    }
}

}  // namespace quillbay
