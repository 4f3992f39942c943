// What the head of the box and the list's row say about the open place.
#pragma once

#include "scraper/local/card_rules.h"
#include "scraper/local/detail_box.h"

namespace quillbay::local {

OptionalText extract_category(const DetailBox& box);

/// Fills `rating` and `review_count`.
void extract_rating_and_reviews(const DetailBox& box, Listing& listing);

OptionalText extract_pricing(const DetailBox& box);

/// From the box, or else from the list's row.
OptionalText extract_services(const DetailBox& box);

/// The row's thumbnail, enlarged, or else the box's largest picture. Throws when the page goes away meanwhile.
OptionalText extract_top_image_url(const Page& page, const LocalCardRef& card);

}  // namespace quillbay::local
