/*
 * Reads the address, phone, website and Maps link of the open place from its detail box. Each
 * reader asks its sources in order and stops at the first usable value, while the rules in
 * detail_rules judge the texts. For phone and website the rows around the title come last, since
 * they may lie outside the box. Address and website are also compared with the previous place's,
 * because old rows can outlast a change of title.
 */
#include "scraper/local/contact_fields.h"

#include "base/guard.h"
#include "base/url.h"
#include "playwright/script_value.h"
#include "scraper/local/card_rules.h"
#include "scraper/local/detail_rules.h"
#include "scraper/local/scripts.h"
#include "scraper/local/settings.h"

namespace quillbay::local {
namespace {

using playwright::as_text;

constexpr int MAX_CANDIDATES = 8;

/// None when no button tells. A label that calls no number tells as well: the place has none to give.
std::optional<OptionalText> phone_from_call_buttons(const DetailBox& box) {
    for (const auto& button : first_matches(box.panel().locator(settings::PHONE.get()), MAX_CANDIDATES)) {
        // This tests the outer optional, so a call label without a number ends the search too. A
        // shown text needs three digits in a row to count.
        if (auto called = phone_from_label(safe_attr(button, "aria-label").value_or(""))) return called;
        if (auto phone = phone_from_text(safe_text(button, 1s).value_or(""))) return phone;
    }
    return std::nullopt;
}

OptionalText phone_from_tel_link(const DetailBox& box) {
    const auto href = safe_attr(box.panel().locator("a[href^='tel:']"), "href");
    // The selector ensures the "tel:" prefix, so "tel:555-0100" gives "555-0100" and a bare "tel:"
    // gives none.
    return href ? non_empty(trim(href->substr(href->find(':') + 1))) : std::nullopt;
}

/// The website's row mostly shows a bare domain, which will not do.
bool is_web_address(const OptionalText& text) {
    return text && split_url(*text).is_web();
}

OptionalText find_website(const DetailBox& box) {
    if (auto shown = box.labelled_value(WEBSITE_LABEL); is_web_address(shown)) return shown;
    if (auto href = box.link_of(settings::WEBSITE); href && is_business_website(*href)) return href;
    for (const auto* link : {"a[aria-label*='Website']", "a[data-item-id='authority']", "a:has-text('Website')"}) {
        // Google's "/url?q=" redirect is unwrapped to its target here, whereas the configured link
        // above is refused when its host is Google's.
        if (auto website = website_from_link(safe_attr(box.panel().locator(link), "href").value_or(""))) return website;
    }
    auto shown = box.labelled_value_near_title(WEBSITE_LABEL);
    return is_web_address(shown) ? shown : std::nullopt;
}

}  // namespace

OptionalText extract_address(const DetailBox& box, const OptionalText& previous) {
    auto address = box.any_labelled_value(ADDRESS_LABEL);
    if (!address) address = box.text_of(settings::ADDRESS);
    if (!looks_like_physical_address(address)) address.reset();
    if (address && !is_stale_value(address, previous)) return address;

    // Reached when the box gave no address, or only the previous place's. If the row has none
    // either, the repeated address is still returned, as two places can share one.
    auto on_card = address_from_card_text(safe_text(box.page().locator(SELECTED_CARD), 2s).value_or(""));
    return on_card ? on_card : address;
}

OptionalText extract_phone(const DetailBox& box) {
    constexpr std::string_view label = "Place phone number";
    if (auto phone = box.labelled_value(label)) return phone;
    const auto called = phone_from_call_buttons(box);
    // When a call label names no number, the tel link is skipped and only the rows near the title
    // remain.
    if (auto phone = called ? *called : phone_from_tel_link(box)) return phone;
    return box.labelled_value_near_title(label);
}

OptionalText extract_website(const DetailBox& box, const OptionalText& previous) {
    auto website = find_website(box);
    return is_stale_value(website, previous) ? std::nullopt : website;
}

OptionalText extract_place_link(const DetailBox& box) {
    const auto& page = box.page();
    if (auto url = guarded([&] { return non_empty(as_text(page.evaluate(scripts::PLACE_LINK))); })) return url;

    for (const auto& link : first_matches(box.panel().locator(settings::MAPS_LINK.get()), MAX_CANDIDATES)) {
        // The href is resolved against the page's own address before it is judged.
        auto url = normalize_href(page.url(), safe_attr(link, "href"));
        if (url && is_place_specific_maps_url(*url)) return url;
    }
    return std::nullopt;
}

}  // namespace quillbay::local
