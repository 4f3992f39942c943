// The rules of Facebook's addresses: pages, their About sub-tabs, and searches.
#pragma once

#include <array>

#include "base/text.h"

namespace quillbay::facebook {

inline constexpr std::array<std::string_view, 2> SITE_DOMAINS{"facebook.com", "fb.com"};

/// The one address of the page that a link leads to: the site root and "/profile.php?id=" with the page's id, or "/"
/// with its vanity name. None when the link leads to anything else. The result is exported and serves as the skip key.
OptionalText clean_page_url(std::string_view url);

/// The About sub-tab `sk` of the page at an address that `clean_page_url` made.
std::string about_url(std::string_view page_url, std::string_view sk);

/// Whether this is where Facebook sends a visitor who must sign in or pass a security check first.
bool is_sign_in_url(std::string_view url);

bool is_facebook_pages_search_url(std::string_view url);
std::string facebook_pages_search_url(std::string_view keyword);

/// The term in the query of any search.
OptionalText keyword_from_facebook_url(std::string_view url);

}  // namespace quillbay::facebook
