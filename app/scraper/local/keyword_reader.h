#pragma once

#include "scraper/page_reading.h"

namespace quillbay::local {

/// What the user searched for, trimmed; none when the page does not tell. Never fails.
OptionalText read_local_keyword(const Page& page);

}  // namespace quillbay::local
