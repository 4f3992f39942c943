/*
 * Copies a run's records out as listings, has them enriched together and sends each back under its
 * old index.
 */
#include "engine/mode_runs.h"
#include "enrichment/website_crawler.h"

namespace quillbay {

void enrich_records(Run& run) {
    if (run.records().empty() || run.stop_flag().is_set() || !needs_enrichment(run.options().wanted_headers)) return;
    run.log("Enriching with email/social data from websites...");

    std::vector<Listing> listings;
    // `std::get` throws for a record of another type, so the run must hold listings only.
    for (const auto& record : run.records()) listings.push_back(std::get<Listing>(record));
    enrich_listings(listings);
    for (std::size_t index = 0; index < listings.size(); ++index) run.update(index, std::move(listings[index]));
}

}  // namespace quillbay
