// Moving through the pages of a people search, only ever by its own Next control. Neither call throws an error.
#pragma once

#include "scraper/page_reading.h"

namespace quillbay::linkedin {

/// Whether the page has a Next control that is shown and enabled.
bool has_next_page(const Page& page);

struct PagingResult {
    bool success = false;
    std::string reason;  ///< A sentence for the log; empty exactly on success.
};

/// Clicks Next once, and waits until the address, the first profiles or the highlighted page number change.
PagingResult go_to_next_page(const Page& page);

}  // namespace quillbay::linkedin
