#pragma once

#include "model/field_selection.h"
#include "scraper/local/card_selection.h"

namespace quillbay::local {

/// Clicks the card, waits for the detail box and reads the wanted fields; one that cannot be read stays empty.
/// Throws when the box does not open for this card.
Listing extract_local_listing(const Page& page, const LocalCardRef& card, const OptionalText& keyword,
                              const WantedHeaders& wanted_headers = std::nullopt, const PreviousPlace& previous = {});

}  // namespace quillbay::local
