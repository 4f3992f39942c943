#pragma once

#include "scraper/page_reading.h"

namespace quillbay::linkedin {

/// The address of the member's own photo among the faces on the page; empty when there is none. Never fails.
std::string extract_profile_photo(const Page& page, std::string_view name);

}  // namespace quillbay::linkedin
