#pragma once

#include <vector>

#include "scraper/coordinates.h"
#include "scraper/page_reading.h"

namespace quillbay::maps {

/// One result of the list, before its place is opened.
struct CardRef {
    std::string name;
    std::string maps_url;  ///< The link exactly as read; never empty.
    Coordinates coordinates;
};

/// Scrolls the results list to its end, or until it has given `max_results` cards, and returns them in their order.
/// When the tab shows a place instead of the list, it first steps back once in the history.
std::vector<CardRef> collect_all_cards(const Page& page, std::optional<std::size_t> max_results = std::nullopt);

}  // namespace quillbay::maps
