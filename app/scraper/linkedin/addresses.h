// What LinkedIn's addresses tell: whose profile a link leads to, and which page a tab shows.
#pragma once

#include "base/text.h"

namespace quillbay::linkedin {

/// The key of a profile: its link made absolute, without the query and without a final "/". None for a link that
/// holds no "/in/" or leads away from LinkedIn, since profiles are opened in the user's signed-in Chrome.
OptionalText clean_profile_url(std::string_view href);

/// "Jane Doe" for ".../in/jane-doe-1a2b3c4d"; empty when the address holds nothing but identifiers.
std::string name_from_profile_url(std::string_view url);

bool is_people_search_url(std::string_view url);

/// Whether the path is that of a member's profile. A sign-in wall names the profile only in its query.
bool is_profile_url(std::string_view url);

/// Whether a tab has gone to one of a profile's "Show all" pages, or to no profile at all. An overlay is still the
/// profile, and so is another member's address: LinkedIn redirects those that a member has renamed.
bool has_left_profile(std::string_view url);

/// Whether the two addresses show different pages of results.
bool pagination_url_advanced(std::string_view before_url, std::string_view after_url);

}  // namespace quillbay::linkedin
