#include "scraper/maps/place_tabs.h"

#include "base/guard.h"
#include "scraper/maps/settings.h"
#include "scraper/maps/text_rules.h"
#include "scraper/prices.h"
#include "scraper/ratings.h"

namespace quillbay::maps {
namespace {

constexpr std::string_view RATING_LABELS =
    "button[aria-label*='reviews'], span[aria-label*='reviews'], button[aria-label*='stars'], "
    "span[aria-label*='stars']";
constexpr std::string_view STAR_ROWS = "tr.GBkF3d, tr[aria-label*='stars'], div[aria-label*='stars']";
constexpr std::string_view OFFICIAL_PRICE_ROW = "div:has-text('Official site')";

constexpr std::array STAR_FIELDS{&Listing::stars_1, &Listing::stars_2, &Listing::stars_3, &Listing::stars_4,
                                 &Listing::stars_5};

template <class Number>
void fill_if_unread(std::optional<Number>& field, const std::optional<Number>& found) {
    if (found && !has_number(field)) field = found;
}

void fill_rating_and_reviews(Listing& listing, std::string_view text) {
    fill_if_unread(listing.rating, find_rating(text));
    fill_if_unread(listing.review_count, find_review_count(text));
}

void extract_stars(const Page& page, Listing& listing) {
    guarded([&] {
        for (const auto& row : page.locator(STAR_ROWS).all()) {
            const auto label = row.get_attribute("aria-label");
            if (const auto stars = parse_star_label(has_text(label) ? *label : row.inner_text())) {
                listing.*STAR_FIELDS.at(stars->level - 1) = stars->count;
            }
        }
    });
}

/// False when the place has no such tab.
bool open_tab(const Page& page, const TextSetting& selector) {
    const auto tab = page.locator(selector.get()).first();
    if (!tab.exists()) return false;
    tab.click({.timeout = 2s});
    pause_for(0.5s);
    return true;
}

void read_reviews_tab(const Page& page, Listing& listing, bool with_stars) {
    if (!open_tab(page, settings::REVIEWS_TAB)) return;
    fill_if_unread(listing.review_count, find_count(REVIEW_COUNT_RE, page.locator("body").inner_text()));
    if (with_stars) extract_stars(page, listing);
}

OptionalText read_admission_price(const Page& page) {
    if (!open_tab(page, settings::TICKETS_TAB)) return std::nullopt;
    const auto admission = page.locator(settings::ADMISSION_CONTAINER.get()).first();
    if (!admission.exists()) return std::nullopt;

    if (const auto official = admission.locator(OFFICIAL_PRICE_ROW).first(); official.exists()) {
        if (auto price = find_price(official.inner_text(1500ms))) return price;
    }
    return find_price(admission.inner_text(2s));
}

}  // namespace

void extract_rating_and_reviews(const Page& page, Listing& listing) {
    fill_rating_and_reviews(listing, safe_text(page.locator(settings::RATING_TEXT.get())).value_or(""));
    if (has_number(listing.rating) && has_number(listing.review_count)) return;
    guarded([&] {
        for (const auto& labelled : page.locator(RATING_LABELS).all()) {
            fill_rating_and_reviews(listing, labelled.get_attribute("aria-label").value_or(""));
        }
    });
}

void extract_tab_data(const Page& page, Listing& listing, const WantedHeaders& wanted_headers) {
    const bool with_stars = wanted(wanted_headers, "5_Stars", "4_Stars", "3_Stars", "2_Stars", "1_Stars");
    if (with_stars) extract_stars(page, listing);

    const bool incomplete = !has_number(listing.review_count) || !has_number(listing.stars_5);
    if (incomplete && (with_stars || wanted(wanted_headers, "Reviews"))) {
        guarded([&] { read_reviews_tab(page, listing, with_stars); });
    }
    if (wanted(wanted_headers, "Pricing") && !has_text(listing.pricing)) {
        listing.pricing = guarded([&] { return read_admission_price(page); });
    }
}

}  // namespace quillbay::maps
