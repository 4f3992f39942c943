// How to reach the open place. Each reader tries several sources in turn, and gives none when all fail.
#pragma once

#include "scraper/local/detail_box.h"

namespace quillbay::local {

/// Always a text that reads as a street address. The list's row is asked when the box repeats `previous`.
OptionalText extract_address(const DetailBox& box, const OptionalText& previous);

OptionalText extract_phone(const DetailBox& box);

/// None also when it repeats `previous`, since it may be left over from that place.
OptionalText extract_website(const DetailBox& box, const OptionalText& previous);

/// The box's link to this very place on Maps.
OptionalText extract_place_link(const DetailBox& box);

}  // namespace quillbay::local
