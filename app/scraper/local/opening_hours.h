#pragma once

#include "model/records.h"
#include "scraper/local/detail_box.h"

namespace quillbay::local {

/// The short status line, such as "Open · Closes 5 PM".
OptionalText extract_hours_status(const DetailBox& box);

/// Fills the weekdays, unless the listing's `hours` says that there are none. If they are not on the page yet, it
/// clicks the status line, and closes the dialog that this may open.
void extract_weekly_hours(const DetailBox& box, Listing& listing);

}  // namespace quillbay::local
