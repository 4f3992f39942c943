#pragma once

#include <functional>

#include "model/dedup_keys.h"
#include "scraper/facebook/card_text.h"
#include "scraper/page_reading.h"

namespace quillbay::facebook {

/// One page in the results feed. Its name is never empty.
struct FacebookCardRef {
    std::string page_url;  ///< From `clean_page_url`.
    CardText text;
};

/// Scrolls the Pages results that the tab shows, until `max_pages` of them are not in `existing_urls`, the feed ends
/// or stops growing, the scroll budget is spent, or Stop is pressed. The result holds every page met, once and in
/// their order, so also the held ones and perhaps more than were asked for. `log` gets the progress.
std::vector<FacebookCardRef> collect_facebook_cards(const Page& page, std::optional<std::size_t> max_pages,
                                                    const SkipSet& existing_urls, const StopFlag& stop_flag,
                                                    const std::function<void(std::string)>& log);

}  // namespace quillbay::facebook
