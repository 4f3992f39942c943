/*
 * Fetches the websites of many listings at a time and passes each usable answer to
 * read_contact_details, which changes the listing in place. The overload without a request context
 * only starts a driver and hands over to the other.
 */
#include "enrichment/website_crawler.h"

#include "base/guard.h"
#include "base/parallel.h"
#include "enrichment/contact_details.h"
#include "enrichment/fetch_limits.h"
#include "playwright/driver.h"

namespace quillbay {
namespace {

bool has_website(const Listing& listing) {
    return has_text(listing.website);
}

void enrich_one(Listing& listing, const playwright::RequestContext& requests) {
    if (!has_website(listing)) return;
    const auto response = requests.get(*listing.website, REQUEST_TIMEOUT);
    if (response.ok() && is_valid_utf8(response.body)) read_contact_details(response.body, listing);
}

}  // namespace

void enrich_listings(std::span<Listing> listings) {
    if (std::ranges::none_of(listings, has_website)) return;
    const playwright::Driver driver;
    enrich_listings(listings, driver.new_request_context());
}

void enrich_listings(std::span<Listing> listings, const playwright::RequestContext& requests) {
    // The guard is around each listing, not the loop, so one failing website does not keep the
    // others from being read.
    parallel_for(listings.size(), CONCURRENCY_LIMIT,
                 [&](std::size_t index) { guarded([&] { enrich_one(listings[index], requests); }); });
}

}  // namespace quillbay
