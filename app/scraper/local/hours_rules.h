// What the texts of the opening hours mean. Nothing here touches a page.
#pragma once

#include <map>

#include "model/records.h"

namespace quillbay::local {

/// The hours of the days that were found, by the day's name in lower case. No value is empty.
using WeeklyHours = std::map<std::string, std::string, std::less<>>;

/// Whether so many days were found that there is no need to look further.
inline bool is_complete_enough(const WeeklyHours& weekly) {
    return weekly.size() >= 5;
}

/// The text on one line, with " · " for every kind of bullet.
OptionalText normalize_hours_text(std::string_view text);

/// Whether the status says that the place publishes no weekly schedule.
bool hours_status_has_no_schedule(const OptionalText& status);

/// Adds a row of the Hours dialog's table, given as its cells.
void add_table_row(WeeklyHours& weekly, const Texts& cells);

/// Adds texts such as "Monday (Holiday) 9 AM–5 PM". Nested elements give a day's row several times, in part or whole,
/// so the longest one that states hours wins.
void add_day_rows(WeeklyHours& weekly, const Texts& rows);

/// Writes the days that were found, and leaves the others.
void apply_weekly_hours(Listing& listing, const WeeklyHours& weekly);

}  // namespace quillbay::local
