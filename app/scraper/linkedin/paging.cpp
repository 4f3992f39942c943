/*
 * Moves a people search forward by its Next control and proves that it moved. The control is
 * looked up, a snapshot of the page is taken, the control is clicked, and new snapshots are
 * compared with the first until one differs or time runs out. Errors end here: one entry point
 * turns them into false, the other into a result with a reason.
 */
#include "scraper/linkedin/paging.h"

#include "base/guard.h"
#include "base/regex.h"
#include "scraper/linkedin/addresses.h"
#include "scraper/linkedin/page_steps.h"
#include "scraper/linkedin/results.h"
#include "scraper/linkedin/settings.h"

namespace quillbay::linkedin {
namespace {

constexpr int MAX_NEXT_CANDIDATES = 8;
constexpr std::size_t SAMPLE_SIZE = 5;
constexpr Seconds POLL_STEP = 0.35s;
constexpr Seconds POLL_LIMIT = 10s;

constexpr std::string_view ACTIVE_PAGE =
    "li.artdeco-pagination__indicator--number.active, button[aria-current='true'], li.active button, "
    "button[aria-current='page']";
// Reduces the label of the active button to its number, as in "Page 3" to "3".
const Regex NON_DIGITS_RE(R"(\D+)");

// The candidate must be visible and enabled, and then show one sign of being Next: its text, its
// label, its class, or the selector that found it.
bool is_usable_next(const Locator& candidate, std::string_view selector) {
    if (!candidate.is_visible()) return false;
    if (candidate.get_attribute("disabled") || candidate.get_attribute("aria-disabled") == "true") return false;
    const auto lower_attribute = [&](auto name) { return to_lower(candidate.get_attribute(name).value_or("")); };
    return contains(to_lower(candidate.inner_text(800ms)), "next") || contains(lower_attribute("aria-label"), "next") ||
           contains(lower_attribute("class"), "pagination__button--next") ||
           contains_any(selector, {"has-text('Next')", "aria-label='Next'"});
}

std::optional<Locator> find_next_button(const Page& page) {
    // The page buttons are rendered only near the view, so the search would miss them without this
    // scroll.
    scroll_search_to_bottom(page);
    for (const auto& selector : settings::PAGINATION_NEXT.get_comma_separated()) {
        for (const auto& candidate : first_matches(page.locator(selector), MAX_NEXT_CANDIDATES)) {
            // A candidate that raises an error, for example because it was replaced meanwhile,
            // counts as unusable and the search goes on.
            if (guarded([&] { return is_usable_next(candidate, selector); })) return candidate;
        }
    }
    return std::nullopt;
}

// The first five different profiles, in page order. An error ends the sampling but keeps what was
// gathered.
Texts sample_profile_urls(const Page& page) {
    const auto links = page.locator(settings::CARD_LINK.get());
    Texts sample;
    guarded([&] {
        for (const auto& link : links.all()) {
            // A card can link to the same profile more than once, so repeated addresses are left
            // out of the sample.
            if (auto url = linked_profile_url(link); url && !is_one_of(*url, sample)) sample.push_back(*url);
            if (sample.size() == SAMPLE_SIZE) break;
        }
    });
    return sample;
}

// None when no active button is found or its text holds no digit.
OptionalText active_pagination_page(const Page& page) {
    return non_empty(NON_DIGITS_RE.replace_all(safe_text(page.locator(ACTIVE_PAGE), 1s).value_or(""), ""));
}

/// The three signs of which page is shown. Depending on the layout, Next changes any one of them first.
struct Snapshot {
    std::string url;
    Texts profile_urls;
    OptionalText page_number;
};

Snapshot take_snapshot(const Page& page) {
    return {page.url(), sample_profile_urls(page), active_pagination_page(page)};
}

// One changed sign is enough. Page numbers count only when both are known, since a number that
// appears or vanishes may just mean that the buttons are not rendered yet.
bool has_advanced(const Snapshot& before, const Snapshot& after) {
    return pagination_url_advanced(before.url, after.url) ||
           results_advanced(before.profile_urls, after.profile_urls) ||
           (before.page_number && after.page_number && before.page_number != after.page_number);
}

PagingResult click_next(const Page& page) {
    const auto next = find_next_button(page);
    if (!next) return {.reason = "Next control not found or disabled"};

    // This must come before the click, or there would be no old state to compare with.
    const auto before = take_snapshot(page);
    next->scroll_into_view_if_needed();
    random_pause(0.5s, 1s);
    next->click();
    // A timeout here is no failure: results can change without a page load, and the polling below
    // decides.
    guarded([&] { page.wait_for_load_state(10s); });

    pause_for(POLL_STEP);
    // The pause above has used one step of the limit, which leaves 9.65 of the 10 seconds.
    if (!poll_until(POLL_LIMIT - POLL_STEP, POLL_STEP, [&] { return has_advanced(before, take_snapshot(page)); })) {
        return {.reason = "Next was clicked but results did not change (stuck on same page)"};
    }
    random_pause(0.4s, 0.9s);
    return {.success = true};
}

}  // namespace

// Looking for the control scrolls the page to its bottom, so this call moves the view. An error
// counts as no next page.
bool has_next_page(const Page& page) {
    return guarded([&] { return find_next_button(page).has_value(); });
}

PagingResult go_to_next_page(const Page& page) {
    try {
        return click_next(page);
    } catch (const std::exception& error) {
        return {.reason = std::string("Next click failed: ") + error.what()};
    }
}

}  // namespace quillbay::linkedin
