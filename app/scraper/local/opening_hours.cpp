/*
 * Reads a place's opening hours as a short status line and as a table of weekdays. The weekly
 * reading starts with what is already shown, in the box and then on the whole page, and clicks the
 * status line only if too few days turn up. After a click it polls the page's state, which also
 * decides whether the dialog or the plain rows are read. The status has to be in `listing.hours`
 * before extract_weekly_hours runs, since that text can rule out a schedule.
 */
#include "scraper/local/opening_hours.h"

#include <fmt/format.h>

#include "base/guard.h"
#include "base/regex.h"
#include "playwright/script_value.h"
#include "scraper/local/hours_dialog.h"
#include "scraper/local/hours_rules.h"
#include "scraper/local/scripts.h"
#include "scraper/local/settings.h"

namespace quillbay::local {
namespace {

using playwright::as_list, playwright::as_texts, playwright::is_true, playwright::member;

constexpr std::string_view STATUS_WORDS = "Open|Closed|Closes";
const Regex STATUS_RE(STATUS_WORDS, IGNORE_CASE);

WeeklyHours weekly_hours_in(const playwright::Json& rows) {
    WeeklyHours weekly;
    add_day_rows(weekly, as_texts(rows));
    return weekly;
}

/// From the box, or else from anywhere on the page.
WeeklyHours read_day_rows(const DetailBox& box) {
    auto weekly = guarded([&] {
        return box.panel().exists() ? weekly_hours_in(box.panel().evaluate(scripts::DAY_ROWS_IN_BOX)) : WeeklyHours();
    });
    // A partial table from the box is dropped, not merged with the one from the page.
    if (is_complete_enough(weekly)) return weekly;
    return guarded([&] { return weekly_hours_in(box.page().evaluate(scripts::DAY_ROWS_IN_PAGE)); });
}

WeeklyHours read_dialog(const Page& page) {
    const auto dialog = guarded([&] { return page.evaluate(scripts::DAY_ROWS_IN_DIALOG); });
    WeeklyHours weekly;
    for (const auto& cells : as_list(member(dialog, "table"))) add_table_row(weekly, as_texts(cells));
    // These rows go into the same WeeklyHours, on top of what the table gave.
    if (!is_complete_enough(weekly)) add_day_rows(weekly, as_texts(member(dialog, "rows")));
    return weekly;
}

bool click_if_status_line(const Locator& candidate) {
    const auto line = first_line(candidate.inner_text(800ms));
    // The search is unanchored and ignores case, so the length limit keeps out long sentences that
    // merely contain "open".
    if (text_length(line) > 70 || !STATUS_RE.search(line)) return false;
    candidate.scroll_into_view_if_needed(2s);
    // A forced click skips Playwright's actionability checks, so an element lying over the line
    // does not stop it.
    candidate.click({.timeout = 3s, .force = true});
    return true;
}

bool click_hours_expander(const Page& page) {
    for (const auto* selector : {"div.oaGgrd", "div.OIruYe", "div.C9waJd", "span.A5yTVb", "div.qyyFGb"}) {
        // The rows of the list have status lines too, and a click on one would open another place.
        const auto outside_list = page.locator(fmt::format("{}:not(:is({}) *)", selector, LIST_ROW));
        for (const auto& candidate : first_matches(outside_list.filter_has_text(STATUS_WORDS), 6)) {
            if (guarded([&] { return click_if_status_line(candidate); })) return true;
        }
    }
    return guarded([&] { return is_true(page.evaluate(scripts::CLICK_HOURS_CONTROL)); });
}

WeeklyHours expand_and_read(const DetailBox& box) {
    const auto& page = box.page();
    if (click_hours_expander(page)) {
        // Plain rows do not end the wait while a dialog is open, because its table may still be
        // loading. The outcome is ignored: after a timeout, whatever is there gets read.
        poll_until(2.5s, 0.1s, [&] {
            const auto state = read_hours_state(page);
            return state.table_ready || (state.rows_ready && !state.dialog_open);
        });
    }
    const auto state = read_hours_state(page);
    return state.dialog_open || state.table_ready ? read_dialog(page) : read_day_rows(box);
}

}  // namespace

OptionalText extract_hours_status(const DetailBox& box) {
    auto status = box.labelled_value("Place opening hours");
    if (!status) status = box.text_of(settings::HOURS_STATUS);
    return normalize_hours_text(status.value_or(""));
}

void extract_weekly_hours(const DetailBox& box, Listing& listing) {
    if (hours_status_has_no_schedule(listing.hours)) return;
    const auto shown = read_day_rows(box);
    apply_weekly_hours(listing, is_complete_enough(shown) ? shown : expand_and_read(box));
    // Done even if nothing was clicked here, so that no dialog stays over the page for the next
    // reader.
    dismiss_hours_overlay(box.page());
}

}  // namespace quillbay::local
