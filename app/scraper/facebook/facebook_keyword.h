#pragma once

#include "scraper/page_reading.h"

namespace quillbay::facebook {

/// The term that the user searched for, or only typed. Unless the tab is on a Pages search already, it is taken to the
/// one for that term. Without a term it stays where it is. Throws when the navigation fails.
OptionalText ensure_facebook_pages_search(const Page& page);

}  // namespace quillbay::facebook
