// The rating of the open place, and what its Reviews and Tickets tabs add. After a failure what was read so far stays.
#pragma once

#include "model/field_selection.h"
#include "scraper/page_reading.h"

namespace quillbay::maps {

/// Fills `rating` and `review_count` from the rating block, and what that lacks from the page's labels.
void extract_rating_and_reviews(const Page& page, Listing& listing);

/// Fills the wanted star counts, and `review_count` and `pricing` where they are still empty. A tab is opened only
/// when it can add something, and the page is left on it.
void extract_tab_data(const Page& page, Listing& listing, const WantedHeaders& wanted_headers);

}  // namespace quillbay::maps
