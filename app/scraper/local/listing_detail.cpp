/*
 * Opens one card of the results list and builds its listing from the card and the detail box. The
 * box is made by the click and then passed to the readers, most of which run only when their
 * column, or something derived from it, is wanted. The previous place's address and website go
 * along to expose rows left over from it. The Hours dialog is dismissed before the click and again
 * at the end, because it blocks clicks on the list.
 */
#include "scraper/local/listing_detail.h"

#include "scraper/address.h"
#include "scraper/local/contact_fields.h"
#include "scraper/local/detail_rules.h"
#include "scraper/local/hours_dialog.h"
#include "scraper/local/opening_hours.h"
#include "scraper/local/place_summary.h"
#include "scraper/local/settings.h"

namespace quillbay::local {
namespace {

OptionalText best_maps_url(const DetailBox& box, const LocalCardRef& card) {
    if (auto url = extract_place_link(box)) return url;
    // The id serves only when neither the box nor the card has a link, and gives a Maps search
    // address with "query_place_id=".
    if (card.place_url.empty() && has_text(card.place_id)) return maps_url_from_place_id(*card.place_id);
    return non_empty(card.place_url);
}

}  // namespace

Listing extract_local_listing(const Page& page, const LocalCardRef& card, const OptionalText& keyword,
                              const WantedHeaders& wanted_headers, const PreviousPlace& previous) {
    // The user may have left it open, or the previous place's may have come up late.
    dismiss_hours_overlay(page);
    const auto box = open_card(page, card, previous);

    const auto wants = [&](auto... headers) { return wanted(wanted_headers, headers...); };
    auto listing = listing_from_card(card);
    listing.keyword = keyword;
    // The card's name stands in when the box gives no title.
    listing.name = box.text_of(settings::TITLE).value_or(card.name);
    if (wants("Category")) listing.category = extract_category(box);

    const bool wants_address_parts = wants("Street_Address", "City", "State", "Zip");
    if (wants_address_parts || wants("Full_Address")) listing.full_address = extract_address(box, previous.address);
    // The parts are filled from full_address, so that is read even when only "City" is wanted.
    if (wants_address_parts) fill_address_parts(listing);
    if (wants("Phone")) listing.phone = extract_phone(box);
    // Enrichment needs the website even when its column is not wanted.
    if (wants("Website") || needs_enrichment(wanted_headers)) listing.website = extract_website(box, previous.website);

    const bool wants_week = needs_weekly_hours(wanted_headers);
    // The status is read for the week as well, and must be in the listing before
    // extract_weekly_hours receives it.
    if (wants_week || wants("Hours")) listing.hours = extract_hours_status(box);
    if (wants_week) extract_weekly_hours(box, listing);

    if (wants("Menu_Url")) listing.menu_url = box.link_of(settings::MENU_URL);
    if (wants("Top_Image_URL")) listing.top_image_url = extract_top_image_url(page, card);
    listing.maps_url = best_maps_url(box, card);
    if (wants("Rating", "Reviews")) extract_rating_and_reviews(box, listing);
    if (wants("Pricing")) listing.pricing = extract_pricing(box);
    if (wants("Services")) listing.services = extract_services(box);

    // This mode has no column for it, so it is never among the wanted ones, but the "Unclaimed Only" filter needs it.
    if (auto hint = settings::CLAIM_HINT.get(); shows_text(box.panel(), hint, 3s)) {
        listing.verification_text = non_empty(std::move(hint));
    }
    // Leaves the list free for the next card's click.
    dismiss_hours_overlay(page);
    return listing;
}

}  // namespace quillbay::local
