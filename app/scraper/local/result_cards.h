// Reads the rows of the one results page that the tab shows. Sponsored rows and repeated places are passed over.
#pragma once

#include <stdexcept>
#include <vector>

#include "scraper/local/card_rules.h"
#include "scraper/page_reading.h"

namespace quillbay::local {

/// Tells the user that the page at `url` has no cards, and what to do about it.
class NoCardsFound : public std::runtime_error {
public:
    explicit NoCardsFound(std::string_view url);
};

/// Scrolls the list to its end, or until it has given `max_results` cards (0 is no limit), and returns them in their
/// order.
std::vector<LocalCardRef> collect_local_cards(const Page& page, std::optional<std::size_t> max_results = std::nullopt);

/// The keys of the first five cards as the page is now, without waiting or scrolling.
Texts sample_card_identities(const Page& page);

}  // namespace quillbay::local
