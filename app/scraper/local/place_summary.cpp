/*
 * Collects the summary facts of the open place: category, rating, review count, price, services
 * and picture. Where there are two sources, the second is consulted only if the first gives
 * nothing. The rating and the review count are written into the listing, while the other values
 * are returned for the caller to store.
 */
#include "scraper/local/place_summary.h"

#include "base/guard.h"
#include "playwright/script_value.h"
#include "scraper/local/detail_rules.h"
#include "scraper/local/scripts.h"
#include "scraper/local/settings.h"
#include "scraper/ratings.h"

namespace quillbay::local {

using playwright::as_text, playwright::member;

OptionalText extract_category(const DetailBox& box) {
    if (auto category = box.labelled_value("Place category")) return category;
    return box.text_of(settings::CATEGORY);
}

void extract_rating_and_reviews(const DetailBox& box, Listing& listing) {
    const auto head = guarded([&] { return box.page().evaluate(scripts::RATING_TEXT); });
    const auto found = rating_from_box_text(as_text(member(head, "text")), as_text(member(head, "title")));
    const auto text_of = [&](const TextSetting& selector) { return box.text_of(selector).value_or(""); };
    // Each of the two falls back by itself, so a rating from the script may stand beside a count
    // from the selector.
    listing.rating = found.rating ? found.rating : find_rating(text_of(settings::RATING));
    listing.review_count = found.review_count ? found.review_count : find_review_count(text_of(settings::REVIEWS));
}

OptionalText extract_pricing(const DetailBox& box) {
    return guarded([&] { return pricing_from_box_text(as_text(box.page().evaluate(scripts::PRICE_TEXT))); });
}

OptionalText extract_services(const DetailBox& box) {
    for (const auto& scope : {box.panel(), box.page().locator(SELECTED_CARD)}) {
        // The box wins as soon as its text yields services; the two sources are not merged.
        if (auto services = find_services(safe_text(scope, 2s).value_or(""))) return services;
    }
    return std::nullopt;
}

OptionalText extract_top_image_url(const Page& page, const LocalCardRef& card) {
    auto url = enlarge_thumbnail(
        as_text(page.evaluate(scripts::TOP_IMAGE, {{"placeId", card.place_id.value_or("")}, {"name", card.name}})));
    // A blank setting switches this fallback off. It searches within the selected row, not the
    // whole page.
    if (const auto selector = settings::TOP_IMAGE.get(); url.empty() && !selector.empty()) {
        url = bump_image_size(safe_attr(page.locator(SELECTED_CARD).locator(selector), "src", 2s).value_or(""));
    }
    return non_empty(url);
}

}  // namespace quillbay::local
