#pragma once

#include "model/field_selection.h"
#include "scraper/facebook/facebook_results.h"

namespace quillbay::facebook {

/// Reads the page that the tab has been taken to: the card's values, then the intro, then those About sub-tabs that
/// wanted fields still need. The tab is left on the last of them. Throws when Facebook asks to sign in instead, or
/// when the tab cannot be read.
FacebookPage extract_facebook_page(const Page& page, const FacebookCardRef& card, const WantedHeaders& wanted_headers);

}  // namespace quillbay::facebook
