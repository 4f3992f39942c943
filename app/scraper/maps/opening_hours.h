#pragma once

#include "model/records.h"
#include "scraper/page_reading.h"

namespace quillbay::maps {

/// Fills the weekdays and `hours_info`, opening the hours drop-down if need be. After a failure the days read so far
/// stay.
void extract_hours(const Page& page, Listing& listing);

}  // namespace quillbay::maps
