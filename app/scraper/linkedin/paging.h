// Moving through the pages of a people search, only ever by its own Next control. Neither call throws an error.
#pragma once

#include "scraper/page_reading.h"
#include "scraper/paging.h"

namespace quillbay::linkedin {

/// Whether the page has a Next control that is shown and enabled.
bool has_next_page(const Page& page);

/// Clicks Next once, and waits until the address, the first profiles or the highlighted page number change.
PagingResult go_to_next_page(const Page& page);

}  // namespace quillbay::linkedin
