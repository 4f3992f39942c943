#pragma once

#include "scraper/page_reading.h"

namespace quillbay::linkedin {

/// What the user searched for, trimmed; none when the page does not tell.
OptionalText read_linkedin_keyword(const Page& page);

}  // namespace quillbay::linkedin
