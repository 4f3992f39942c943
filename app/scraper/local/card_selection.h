#pragma once

#include "scraper/local/card_rules.h"
#include "scraper/local/detail_box.h"

namespace quillbay::local {

/// What the record before this one holds. The box changes its title before its rows, and these show whether the rows
/// have followed.
struct PreviousPlace {
    OptionalText address;
    OptionalText website;
};

/// Clicks the card's row, and waits up to ten seconds for the box to show its place. Throws when no row can be clicked,
/// or when the box plainly still shows another place.
DetailBox open_card(const Page& page, const LocalCardRef& card, const PreviousPlace& previous);

}  // namespace quillbay::local
