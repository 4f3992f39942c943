#pragma once

#include "scraper/page_reading.h"

namespace quillbay::maps {

/// What the user searched for, trimmed; none when the page does not tell.
OptionalText read_current_keyword(const Page& page);

}  // namespace quillbay::maps
