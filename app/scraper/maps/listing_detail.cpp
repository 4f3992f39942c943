/*
 * Opens one place's page and fills a Listing with the columns that are wanted. Plain text fields
 * are described by two tables that one loop reads, while links, joined lists and the address have
 * steps of their own. The order matters: reading what the pane shows comes first, and the steps
 * that click come last. A page that cannot be opened ends the extraction with an exception, since
 * nothing here catches it.
 */
#include "scraper/maps/listing_detail.h"

#include "base/guard.h"
#include "scraper/address.h"
#include "scraper/maps/opening_hours.h"
#include "scraper/maps/place_image.h"
#include "scraper/maps/place_tabs.h"
#include "scraper/maps/settings.h"

namespace quillbay::maps {
namespace {

/// A field that is the text of one element.
struct TextField {
    std::string_view header;
    // A reference to a setting, whose text is fetched when the field is read, not when these
    // tables are built.
    const TextSetting& selector;
    // A pointer to member, so that one loop can fill different fields of the Listing.
    OptionalText Listing::*field;
};

// Those further down are read after the wait for the cover photo, which gives the pane time to fill.
const std::array<TextField, 6> FIELDS_ABOVE{{
    {"Category", settings::CATEGORY, &Listing::category},
    {"Phone", settings::PHONE_BUTTON, &Listing::phone},
    {"Plus_Code", settings::PLUS_CODE_BUTTON, &Listing::plus_code},
    {"Sub_Title", settings::SUB_TITLE, &Listing::sub_title},
    {"Pricing", settings::PRICING, &Listing::pricing},
    {"Description", settings::DESCRIPTION, &Listing::description},
}};
const std::array<TextField, 5> FIELDS_BELOW{{
    {"Services", settings::SERVICES, &Listing::services},
    {"Located_in", settings::LOCATED_IN, &Listing::located_in},
    {"Amenities", settings::AMENITIES, &Listing::amenities},
    {"Attributes", settings::ATTRIBUTES, &Listing::attributes},
    {"Hours", settings::HOURS_STATUS, &Listing::hours},
}};

// Tries the address up to `max_attempts` times, and at least once. The wait grows with each
// failure: with a base of 2 seconds and 3 attempts it is 2, then 4 seconds, and the third failure
// is thrown on.
void open_place(const Page& page, const std::string& url) {
    const auto max_attempts = settings::MAX_ATTEMPTS.get();
    const Seconds backoff_base(settings::BACKOFF_BASE_SECONDS.get());
    for (int attempt = 1;; ++attempt) {
        try {
            page.go_to(url);
            break;
        } catch (const playwright::TargetClosedError&) {
            // A closed tab does not come back, so another attempt would be pointless. This handler
            // has to stand before the general one, which would retry.
            throw;
        } catch (const playwright::Error&) {
            if (attempt >= max_attempts) throw;
        }
        pause_for(backoff_base * attempt);
    }
    // If the title cannot be read afterwards, extract_listing uses the card's name instead.
    soft_wait(page.locator(settings::TITLE.get()), ElementState::Visible, 10s);
    random_pause(0.3s, 0.8s);
}

/// What `read` gives for each match, joined with commas. None without a match, or when one cannot be read.
template <class Reader>
OptionalText join_each(const Locator& matches, Reader read) {
    return guarded([&]() -> OptionalText {
        Texts values;
        for (const auto& element : matches.all()) values.push_back(read(element));
        // Checked before the blanks are removed, so no match gives none, while matches that are
        // all blank give an empty text. The values "a", "" and "b" become "a, b".
        if (values.empty()) return std::nullopt;
        std::erase(values, "");
        return join(values, ", ");
    });
}

OptionalText read_photo_tags(const Page& page) {
    return join_each(page.locator(settings::PHOTO_TAGS.get()),
                     [](const Locator& tag) { return trim(tag.inner_text()); });
}

OptionalText read_external_urls(const Page& page) {
    // A link without an address becomes a blank, which join_each then leaves out.
    return join_each(page.locator(settings::EXTERNAL_URLS.get()),
                     [](const Locator& link) { return link.get_attribute("href").value_or(""); });
}

OptionalText read_claim_hint(const Page& page) {
    const auto hint = settings::CLAIMED_TEXT_HINT.get();
    // The result is the configured phrase itself, not the text found around it on the page.
    return shows_text(page.locator("body"), hint) ? OptionalText(hint) : std::nullopt;
}

}  // namespace

Listing extract_listing(const Page& page, const CardRef& card, const OptionalText& keyword,
                        const WantedHeaders& wanted_headers) {
    open_place(page, card.maps_url);

    const auto wants = [&](auto... headers) { return wanted(wanted_headers, headers...); };
    const auto text_of = [&](const TextSetting& selector) { return safe_text(page.locator(selector.get())); };
    const auto link_of = [&](const TextSetting& selector) { return safe_attr(page.locator(selector.get()), "href"); };
    Listing listing{.keyword = keyword,
                    .name = text_of(settings::TITLE).value_or(card.name),
                    .latitude = card.coordinates.latitude,
                    .longitude = card.coordinates.longitude,
                    .maps_url = card.maps_url};
    const auto read_texts = [&](const auto& fields) {
        for (const TextField& each : fields) {
            // Member access binds tighter than `.*`, so this reads as `listing.*(each.field)`.
            if (wants(each.header)) listing.*each.field = text_of(each.selector);
        }
    };

    read_texts(FIELDS_ABOVE);
    const bool wants_address_parts = wants("Street_Address", "City", "State", "Zip");
    // The parts are cut from the full address, so it is read and stored even if just the city is
    // wanted, and it must be there before fill_address_parts runs.
    if (wants_address_parts || wants("Full_Address")) listing.full_address = text_of(settings::ADDRESS_BUTTON);
    if (wants_address_parts) fill_address_parts(listing);
    // Enrichment works from the website, so the link is read for it even when that column is not
    // wanted.
    if (wants("Website") || needs_enrichment(wanted_headers)) listing.website = link_of(settings::WEBSITE_LINK);
    if (wants("Top_Image_URL")) listing.top_image_url = extract_top_image_url(page);

    read_texts(FIELDS_BELOW);
    if (wants("Menu_Url")) listing.menu_url = link_of(settings::MENU_URL);
    if (wants("Photo_Tags")) listing.photo_tags = read_photo_tags(page);
    if (wants("External_Urls")) listing.external_urls = read_external_urls(page);
    if (wants("Verification_Text")) listing.verification_text = read_claim_hint(page);

    // These click, and so change what the pane shows.
    if (needs_weekly_hours(wanted_headers)) extract_hours(page, listing);
    if (wants("Rating", "Reviews")) extract_rating_and_reviews(page, listing);
    // Comes last, since the reads above expect the pane as it was opened. It is called without a
    // check here and is handed the wanted headers instead.
    extract_tab_data(page, listing, wanted_headers);
    return listing;
}

}  // namespace quillbay::maps
