#include "engine/mode_runs.h"
#include "scraper/maps/keyword_reader.h"
#include "scraper/maps/listing_detail.h"

namespace quillbay {

void scrape_maps(Run& run) {
    const auto& options = run.options();
    run.log("Scanning Google Maps results...");
    auto cards = maps::collect_all_cards(run.page(), options.max_records);
    // Only now: the collection may have stepped back from a place to the list, and a place's page names only itself.
    run.adopt_keyword("Detected keyword", maps::read_current_keyword(run.page()));
    run.remember_search_page();
    const bool is_capped = cards.size() == options.max_records;
    run.drop_held(cards, [](const auto& card) { return Texts{card.maps_url}; });

    for (const auto& card : cards) {
        if (run.should_end()) break;
        run.collect(card.name,
                    [&] { return maps::extract_listing(run.page(), card, options.keyword, options.wanted_headers); });
    }
    if (!run.should_end()) {
        run.log(is_capped ? "Read as far down the list as the record limit allows."
                          : "Reached the end of the results list.");
    }
    enrich_records(run);
}

}  // namespace quillbay
