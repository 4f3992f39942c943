/*
 * Turns the results list to its next page, or tells whether there is one to try. Both entry points
 * first bring the tab back to the list and scroll to its end, then look for a Next control, a link
 * with a higher offset and an offset computed from the address. Turning a page records the address
 * and the first card keys beforehand, navigates, and reports success only when one of the two has
 * changed. Otherwise the PagingResult carries the reason.
 */
#include "scraper/local/pagination.h"

#include "base/guard.h"
#include "base/url.h"
#include "scraper/local/hours_dialog.h"
#include "scraper/local/list_scrolling.h"
#include "scraper/local/paging_rules.h"
#include "scraper/local/result_cards.h"
#include "scraper/local/settings.h"

namespace quillbay::local {
namespace {

constexpr auto LOAD_TIMEOUT = 20s;

void prepare_for_pagination(const Page& page, const std::string& search_url) {
    dismiss_hours_overlay(page);
    guarded([&] {
        page.keyboard_press("Escape");
        pause_for(0.2s);
    });
    // Loads only if the tab has left the results and `search_url` really leads to them. Fragments
    // are cut off first, since is_local_serp_url searches the whole text and would accept a
    // "udm=1" found there.
    if (!is_local_serp_url(without_fragment(page.url())) && is_local_serp_url(without_fragment(search_url))) {
        guarded([&] {
            page.go_to(search_url, LOAD_TIMEOUT);
            random_pause(0.8s, 1.4s);
        });
    }
    scroll_to_bottom(page);
}

bool is_disabled(const Locator& control) {
    // Here `aria-disabled` must say "true", whereas `disabled` counts with whatever value it has
    // except "false".
    return safe_attr(control, "aria-disabled") == "true" || safe_attr(control, "disabled").value_or("false") != "false";
}

bool is_marked_as_next(const Locator& control) {
    return to_lower(safe_attr(control, "id").value_or("")) == "pnnext" ||
           contains(to_lower(safe_attr(control, "aria-label").value_or("")), "next");
}

bool reads_as_next(const Locator& control) {
    const auto text = to_lower(safe_text(control, 400ms).value_or(""));
    // The arrows must be the whole text, as a ">" inside a longer label says nothing about paging.
    return contains(text, "next") || is_one_of(text, {">", "›"});
}

/// It need not be visible: Google often gives a working Next link a box of no height.
std::optional<Locator> find_next_button(const Page& page) {
    for (const auto& selector : settings::PAGINATION_NEXT.get_comma_separated()) {
        // A selector that names Next vouches for its matches. Those of a broader one must prove
        // themselves by id, label or text.
        const bool names_next = contains_any(selector, {"pnnext", "Next"});
        for (const auto& control : first_matches(page.locator(selector), 6)) {
            if (is_disabled(control)) continue;
            if (names_next || is_marked_as_next(control) || reads_as_next(control)) return control;
        }
    }
    return std::nullopt;
}

OptionalText next_href_from_dom(const Page& page) {
    const auto here = page.url();
    for (const auto* selector : {"a#pnnext", "a[href*='start=']"}) {
        for (const auto& link : first_matches(page.locator(selector), 4)) {
            const auto href = safe_attr(link, "href");
            if (!contains(to_lower(href.value_or("")), "start=")) continue;
            auto url = normalize_href(here, href);
            // The broad selector also finds links to earlier pages. At start=20, a link to start=0
            // is passed over and one to start=40 is taken; a link marked as Next needs no such
            // comparison.
            if (is_marked_as_next(link) || (url && current_start_offset(*url) > current_start_offset(here))) return url;
        }
    }
    return std::nullopt;
}

OptionalText start_fallback(const Page& page, const std::string& search_url) {
    // Counts from the page that the run is on, even if the tab shows another address by now.
    return next_start_url(search_url.empty() ? page.url() : search_url);
}

/// The addresses at which the next page may be, the likelier first.
Texts next_page_urls(const Page& page, const std::optional<Locator>& button, const std::string& search_url) {
    const auto href = button ? safe_attr(*button, "href") : std::nullopt;
    const auto linked = has_text(href) ? normalize_href(page.url(), href) : next_href_from_dom(page);
    return trimmed_non_empty({linked.value_or(""), start_fallback(page, search_url).value_or("")});
}

bool load(const Page& page, const std::string& url) {
    // True means that the load raised no error, not that other results are showing.
    return succeeds([&] { page.go_to(url, LOAD_TIMEOUT); });
}

bool click_next(const Locator& button) {
    if (!guarded([&] { return button.exists(); })) return false;  // A failed load leaves an error page in its place.
    guarded([&] { button.scroll_into_view_if_needed(); });
    random_pause(0.3s, 0.7s);
    // The second click is forced, for a control that fails Playwright's actionability checks, for
    // example because something covers it.
    return succeeds([&] { button.click({.timeout = 5s}); }) ||
           succeeds([&] { button.click({.timeout = 5s, .force = true}); });
}

PagingResult turn_page(const Page& page, const std::string& search_url) {
    prepare_for_pagination(page, search_url);
    // Taken after the preparation, which may itself load `search_url`, and before any step to the
    // next page. Taken elsewhere, the comparison in has_advanced would be against the wrong page.
    const auto before_url = page.url();
    const auto before_ids = sample_card_identities(page);
    const auto button = find_next_button(page);
    const auto urls = next_page_urls(page, button, search_url);
    if (!button && urls.empty()) return {.reason = "Next control not found and start= fallback unavailable"};

    const auto leads_away = [&](const std::string& url) {
        // Loading the address that the tab already has would succeed without turning the page, and
        // the click would then never be tried.
        return without_fragment(url) != without_fragment(before_url) && load(page, url);
    };
    if (!std::ranges::any_of(urls, leads_away) && !(button && click_next(*button))) {
        return {.reason = "Next navigation failed (click and URL fallback)"};
    }

    const auto has_advanced = [&] {
        return pagination_url_advanced(before_url, page.url()) ||
               results_advanced(before_ids, sample_card_identities(page));
    };
    const auto advances_on_second_try = [&](const std::string& url) {
        if (!load(page, url)) return false;
        pause_for(0.8s);
        return has_advanced();
    };
    // Running out of time here is no failure, because the poll below decides.
    guarded([&] { page.wait_for_load_state(15s); });
    pause_for(0.4s);
    // The first round stops at the first address that loads, even if it shows the same cards. This
    // second round judges each address by has_advanced, so the raised offset gets its turn when
    // Next's own link led nowhere.
    if (!poll_until(10s, 0.4s, has_advanced) && !std::ranges::any_of(urls, advances_on_second_try)) {
        return {.reason = "Next navigation ran but results did not change (stuck on same page)"};
    }
    random_pause(0.5s, 1s);
    return {.success = true};
}

}  // namespace

bool has_local_next_page(const Page& page, const std::string& search_url) {
    return guarded([&] {
        prepare_for_pagination(page, search_url);
        // The last alternative comes from the address alone, so true means that a further page is
        // worth trying, not that it has results. The preparation may have moved the tab.
        return find_next_button(page) || next_href_from_dom(page) || start_fallback(page, search_url);
    });
}

PagingResult go_to_local_next_page(const Page& page, const std::string& search_url) {
    try {
        return turn_page(page, search_url);
    } catch (const std::exception& error) {
        return {.reason = std::string("Next click failed: ") + error.what()};
    }
}

}  // namespace quillbay::local
