// The scrape engine as the window sees it.
#pragma once

#include <memory>

#include "browser/browser_session.h"
#include "engine/events.h"
#include "engine/run_options.h"

namespace quillbay {

/// Starts a run on the automation thread, and returns at once. The run scrapes what the search tab shows and reports
/// only through `event_queue`. It ends early, after the result under way, when `stop_flag` is set.
void run_scrape_in_thread(const PageRef& page_ref, RunOptions options, std::shared_ptr<EventQueue> event_queue,
                          std::shared_ptr<const StopFlag> stop_flag);

}  // namespace quillbay
