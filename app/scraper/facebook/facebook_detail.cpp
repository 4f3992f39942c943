/*
 * Builds one page's record in layers, from the cheapest source to the dearest. The card's values
 * come first, then the intro of the page already open, then up to three About sub-tabs, each of
 * which costs a navigation and is opened only for fields that are wanted. Scripts return loose
 * JSON, which the two readers turn into `Intro` and `AboutTab`; the `apply_` functions then merge
 * those into the record. The tab is checked for a sign-in page after each arrival and before
 * anything is read from it.
 */
#include "scraper/facebook/facebook_detail.h"

#include "base/guard.h"
#include "base/url.h"
#include "playwright/script_value.h"
#include "scraper/facebook/addresses.h"
#include "scraper/facebook/page_text.h"
#include "scraper/facebook/scripts.h"

namespace quillbay::facebook {
namespace {

using playwright::as_list, playwright::as_text, playwright::as_texts, playwright::member;

// Empty texts become none, because the later steps decide by that whether a field is still
// missing.
FacebookPage record_from_card(const FacebookCardRef& card) {
    return {.page_url = card.page_url,
            .name = card.text.name,
            .location = non_empty(card.text.location),
            .category = non_empty(card.text.category),
            .hours = non_empty(card.text.hours),
            .followers = non_empty(card.text.followers),
            .about = non_empty(card.text.about)};
}

/// The buttons and links of a sign-in page would pass for the page's name and website.
void refuse_sign_in_page(const Page& page) {
    if (is_sign_in_url(page.url())) {
        throw std::runtime_error("Facebook asked for a sign-in or a security check instead of showing the page.");
    }
}

// A member that the script did not deliver arrives as an empty text or list, so a partly filled
// page still gives a usable intro.
Intro read_intro(const Page& page) {
    const auto shown = page.evaluate(scripts::INTRO);
    return {.text = as_text(member(shown, "text")),
            .button_labels = as_texts(member(shown, "button_labels")),
            .highlights = as_texts(member(shown, "highlights")),
            .map_link = as_text(member(shown, "map_link")),
            .paragraphs = as_texts(member(shown, "paragraphs"))};
}

AboutTab read_about_tab(const Page& page) {
    const auto shown = page.evaluate(scripts::ABOUT);
    AboutTab tab{.text = as_text(member(shown, "text")),
                 .links = as_texts(member(shown, "links")),
                 .map_link = as_text(member(shown, "map_link"))};
    for (const auto& section : as_list(member(shown, "sections"))) {
        tab.sections.push_back({as_text(member(section, "heading")), as_text(member(section, "body"))});
    }
    return tab;
}

/// False when the tab shows Chrome's error page, whose links are not the page's. That costs only the sub-tab's fields.
bool open_about_sk(const Page& page, std::string_view page_url, std::string_view sk) {
    // Only the navigation is guarded. The sign-in check stands outside, so that its exception ends
    // the whole extraction instead of costing one sub-tab.
    guarded([&] { page.go_to(about_url(page_url, sk), 25s); });
    pause_for(1s);
    refuse_sign_in_page(page);
    return split_url(page.url()).is_web();
}

}  // namespace

FacebookPage extract_facebook_page(const Page& page, const FacebookCardRef& card, const WantedHeaders& wanted_headers) {
    soft_wait(page.locator("main, h1, [role='main']"), ElementState::Visible, 12s);
    pause_for(0.8s);
    // Has to wait for the page to settle, since it judges by the address that the tab ends up at.
    refuse_sign_in_page(page);

    const auto wants = [&](auto... headers) { return wanted(wanted_headers, headers...); };
    auto record = record_from_card(card);
    if (wants("Title", "Followers", "Likes", "About", "Phone", "Categories", "Location", "Hours", "Reviews",
              "Rating")) {
        apply_intro(read_intro(page), record);
    }

    // The intro never shows an e-mail address, so it cannot spare the contact sub-tab.
    if (wants("Phone", "Email", "Website", "Instagram") &&
        open_about_sk(page, card.page_url, "directory_contact_info")) {
        apply_contact(read_about_tab(page), record);
    }
    // `open_about_sk` stands last in the condition because it moves the tab: the tests before it
    // must all hold first. One missing value among hours, location and rating is enough to go
    // there.
    if (wants("Hours", "Location", "Reviews", "Rating", "Page_created", "Checked_ins") &&
        !(record.hours && record.location && record.rating) &&
        open_about_sk(page, card.page_url, "directory_basic_info")) {
        apply_details(read_about_tab(page), record);
    }
    // Opened only when neither the card nor the intro gave a category.
    if (wants("Categories") && !record.category && open_about_sk(page, card.page_url, "directory_category")) {
        // Unlike in the steps above, the reading is guarded too, so a failure here does not lose
        // the record gathered so far.
        guarded([&] { apply_category(read_about_tab(page), record); });
    }
    return record;
}

}  // namespace quillbay::facebook
