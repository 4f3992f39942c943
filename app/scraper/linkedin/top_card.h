#pragma once

#include "model/records.h"
#include "scraper/page_reading.h"

namespace quillbay::linkedin {

/// Reads the name, the two counts and the photo, and of the title, location and company what is still missing.
void extract_top_card(const Page& page, LinkedInProfile& profile);

}  // namespace quillbay::linkedin
