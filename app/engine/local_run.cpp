#include <fmt/format.h>

#include "engine/mode_runs.h"
#include "scraper/local/keyword_reader.h"
#include "scraper/local/listing_detail.h"
#include "scraper/local/pagination.h"
#include "scraper/local/result_cards.h"

namespace quillbay {
namespace {

/// Collected beyond what the record limit still allows, for the cards that will be skipped.
constexpr std::size_t SPARE_CARDS = 5;

std::optional<std::size_t> cards_needed(const Run& run) {
    const auto limit = run.options().max_records;
    return limit ? std::optional(*limit - run.records().size() + SPARE_CARDS) : std::nullopt;
}

local::PreviousPlace previous_place(const Run& run) {
    if (run.records().empty()) return {};
    const auto& last = std::get<Listing>(run.records().back());
    return {.address = last.full_address, .website = last.website};
}

void collect_places(Run& run, std::vector<local::LocalCardRef> cards) {
    const auto& options = run.options();
    run.drop_held(cards, [](const auto& card) { return listing_skip_keys(local::listing_from_card(card)); });
    for (const auto& card : cards) {
        if (run.should_end()) break;
        const auto collected = run.records().size();
        run.collect(card.name, [&] {
            return local::extract_local_listing(run.page(), card, options.keyword, options.wanted_headers,
                                                previous_place(run));
        });
        // The record mostly carries the box's link instead.
        if (run.records().size() > collected && !card.place_url.empty()) run.hold(card.place_url);
    }
}

/// False when the crawl ends here.
bool turn_page(Run& run, int page_number, const std::string& search_url) {
    const auto& page = run.page();
    if (!local::has_local_next_page(page, search_url)) {
        run.log("Reached last Google Business results page (no Next control and no start= fallback).");
        return false;
    }
    run.log(fmt::format("Page {} done ({} listing(s) so far). Advancing via Next / start=…", page_number,
                        run.records().size()));
    const auto before_url = page.url();
    if (const auto turn = local::go_to_local_next_page(page, search_url); !turn.success) {
        run.log(fmt::format("Could not advance to next page ({}). Ending crawl.", turn.reason));
        return false;
    }
    run.log(fmt::format("Advanced to Google Business Page {} ({} → {}).", page_number + 1, text_prefix(before_url, 80),
                        text_prefix(page.url(), 80)));
    return true;
}

}  // namespace

void scrape_local(Run& run) {
    const auto& page = run.page();
    run.adopt_keyword("Detected keyword", local::read_local_keyword(page));

    for (int page_number = 1; !run.should_end(); ++page_number) {
        const auto search_url = page.url();
        run.log(fmt::format("Scanning Google Business results (Page {})...", page_number));
        // Held places, from earlier runs or from earlier pages of this one, could use up a capped list, and the page
        // would then be turned past unread ones.
        const bool may_cap = run.options().existing_urls.empty();
        const auto cards = local::collect_local_cards(page, may_cap ? cards_needed(run) : std::nullopt);
        if (cards.empty()) {
            if (page_number == 1) throw local::NoCardsFound(page.url());
            run.log(fmt::format("Page {} has no results. Ending crawl.", page_number));
            break;
        }
        run.remember_search_page();  // Only a page with results is one that the next run can start from.
        collect_places(run, cards);
        if (run.should_end() || !turn_page(run, page_number, search_url)) break;
    }
    enrich_records(run);
}

}  // namespace quillbay
