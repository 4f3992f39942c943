// Moves the results list. What fails in the page is ignored.
#pragma once

#include "scraper/page_reading.h"

namespace quillbay::local {

/// One step down the list, at a person's pace.
void scroll_list_a_step(const Page& page);

/// Takes the list, every pane around it and the window to the bottom. Often the bar with Next is only made then.
void scroll_to_bottom(const Page& page);

}  // namespace quillbay::local
