#pragma once

#include "model/field_selection.h"
#include "scraper/maps/results_panel.h"

namespace quillbay::maps {

/// Takes the tab to the card's place and reads the wanted fields; one that cannot be read stays empty.
/// Throws when the place does not load, since the tab then still shows another one.
Listing extract_listing(const Page& page, const CardRef& card, const OptionalText& keyword,
                        const WantedHeaders& wanted_headers = std::nullopt);

}  // namespace quillbay::maps
