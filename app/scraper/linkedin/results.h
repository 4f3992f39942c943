#pragma once

#include <vector>

#include "scraper/linkedin/card_text.h"
#include "scraper/page_reading.h"

namespace quillbay::linkedin {

/// One result of the people search, before its profile is opened. Its name is never empty.
struct LinkedInCardRef : CardText {
    std::string profile_url;  ///< From `clean_profile_url`.
};

/// The cards of one results page, and the counters that explain why a page that shows people may yield none.
struct LinkedInCollectResult {
    std::vector<LinkedInCardRef> cards;  ///< In the page's order, one for each profile.

    std::size_t card_nodes_matched = 0;    ///< The elements that the selectors matched, summed over those tried.
    std::size_t candidates_with_link = 0;  ///< Those that linked to a profile which had no card yet.
    std::size_t discarded_no_name = 0;     ///< The candidates for which no name could be found.
    bool used_anchor_fallback = false;     ///< No selector gave a card, so every profile link was taken for one.

    bool not_people_search = false;  ///< The page was read all the same.
    std::string page_url;
};

/// Scrolls the results page once, and reads the cards of the first selector that gives any. A card that cannot be
/// read is left out; a selector that cannot be used is an error.
LinkedInCollectResult collect_linkedin_cards(const Page& page);

/// The profile that a link leads to, through `clean_profile_url`.
OptionalText linked_profile_url(const Locator& link);

}  // namespace quillbay::linkedin
