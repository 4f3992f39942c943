/*
 * Turns the raw texts of opening hours into one entry per weekday and copies these to the listing.
 * Table cells and day rows both end in the same map, where a text that normalizes to nothing is
 * not stored. A repeated table row overwrites its day, whereas a repeated day row must be longer
 * to do so.
 */
#include "scraper/local/hours_rules.h"

#include "base/regex.h"
#include "scraper/clean_text.h"

namespace quillbay::local {
namespace {

const Regex BULLET_RE(R"(\s*[·•∙]\s*)");
const Regex NO_SCHEDULE_RE("add hours|hours not available|no hours|see website for hours", IGNORE_CASE);
const Regex STATES_HOURS_RE(R"(\d|closed|open)", IGNORE_CASE);
// Removes a note in parentheses at the start and the notice at the end: "(Holiday) 9 AM–5 PM"
// leaves "9 AM–5 PM" once trimmed.
const Regex NOTES_RE(R"(^\([^)]*\)|Hours might differ.*$)", IGNORE_CASE);

struct DayRow {
    std::string day;
    std::string rest;
};

std::optional<DayRow> split_off_day(std::string_view row) {
    for (const auto& day : WEEKDAYS) {
        if (row.starts_with(day.header)) return DayRow{std::string(day.name), trim(row.substr(day.header.size()))};
    }
    return std::nullopt;
}

void store(WeeklyHours& weekly, const std::string& day, std::string_view text) {
    // Only the names in WEEKDAYS become keys, so a heading or any other table row is dropped here.
    if (std::ranges::find(WEEKDAYS, day, &Weekday::name) == WEEKDAYS.end()) return;
    if (auto hours = normalize_hours_text(text)) weekly[day] = std::move(*hours);
}

}  // namespace

OptionalText normalize_hours_text(std::string_view text) {
    return non_empty(collapse_spaces(BULLET_RE.replace_all(clean_text(text).value_or(""), " · ")));
}

bool hours_status_has_no_schedule(const OptionalText& status) {
    // The whole status must be such a phrase; one that merely contains it does not count, nor does
    // a missing status.
    return NO_SCHEDULE_RE.full_match(normalize_hours_text(status.value_or("")).value_or("")).has_value();
}

void add_table_row(WeeklyHours& weekly, const Texts& cells) {
    if (cells.size() >= 2) {
        store(weekly, to_lower(cells[0]), cells[1]);
    } else if (const auto row = split_off_day(join(cells, ""))) {
        store(weekly, row->day, row->rest);
    }
}

void add_day_rows(WeeklyHours& weekly, const Texts& rows) {
    for (const auto& text : rows) {
        const auto row = split_off_day(text);
        if (!row || !STATES_HOURS_RE.search(text)) continue;
        const auto hours = normalize_hours_text(NOTES_RE.replace_all(row->rest, ""));
        const auto known = weekly.find(row->day);
        if (known == weekly.end()) {
            // For "Monday (Closed)" the note is all there is and stripping it leaves nothing, so
            // the whole text is kept.
            store(weekly, row->day, hours.value_or(text));
        } else if (hours && text_length(*hours) > text_length(known->second) && STATES_HOURS_RE.search(*hours)) {
            known->second = *hours;
        }
    }
}

void apply_weekly_hours(Listing& listing, const WeeklyHours& weekly) {
    for (const auto& day : WEEKDAYS) {
        if (const auto found = weekly.find(day.name); found != weekly.end()) listing.*day.field = found->second;
    }
}

}  // namespace quillbay::local
