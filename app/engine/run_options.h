#pragma once

#include "base/timing.h"
#include "model/dedup_keys.h"
#include "model/field_selection.h"

namespace quillbay {

/// Everything that Start hands to a run.
struct RunOptions {
    Mode mode = Mode::Maps;
    OptionalText keyword;  ///< The search term that the window knows, if any.
    WantedHeaders wanted_headers;

    SkipSet existing_urls;          ///< The skip keys of every record that the window holds.
    std::size_t already_count = 0;  ///< How many of them this mode shows. The run numbers its records on from there.

    std::optional<std::size_t> max_records;  ///< At least 1; none for no limit. Facebook has `max_scrolls` instead.
    std::optional<std::size_t> max_scrolls;  ///< Facebook: the number of Pages to crawl.
    bool scrape_contact_info = true;         ///< LinkedIn: whether to open each profile's contact information.
    DelayRange delay_range{1s, 2s};          ///< The pause after each LinkedIn profile or Facebook page.
};

}  // namespace quillbay
