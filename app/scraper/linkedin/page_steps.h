// The small reads and moves that the results page and a profile have in common.
#pragma once

#include "scraper/page_reading.h"

namespace quillbay::linkedin {

/// The trimmed text of the first match, or "" at once when there is none. Unlike `safe_text` this can fail.
std::string first_text(const Locator& matches);

/// The section around an element. It may match nothing.
Locator enclosing_section(const Locator& element);

// LinkedIn renders cards, sections and the page buttons only once they come near the view. None of these scrolls
// fails: an error just ends it.

/// Down through the results, in steps as a person would.
void scroll_search_page(const Page& page);
void scroll_search_to_bottom(const Page& page);

/// Down through a profile in the same way, and back to its top.
void scroll_profile_page(const Page& page);

}  // namespace quillbay::linkedin
