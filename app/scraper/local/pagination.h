// The way from one results page to the next. `search_url` is the address of the page that the run is working on: the
// tab is taken back there if an opened place has led it away from the results. No ordinary error leaves either
// function.
#pragma once

#include "scraper/page_reading.h"
#include "scraper/paging.h"

namespace quillbay::local {

/// Whether there is a Next control, a link to a later page, or an offset left to try.
bool has_local_next_page(const Page& page, const std::string& search_url);

/// Tries Next's address, the raised offset and a click on Next, in that order. It has advanced only once the address
/// or the results have changed.
PagingResult go_to_local_next_page(const Page& page, const std::string& search_url);

}  // namespace quillbay::local
