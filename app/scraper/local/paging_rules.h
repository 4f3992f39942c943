// What the addresses of the results pages mean. A page is named by its "start" offset, the number of results before
// it. Nothing here touches a page.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace quillbay::local {

inline constexpr int LOCAL_PAGE_SIZE = 20;
inline constexpr int LOCAL_MAX_START = 200;

/// The term of a search's address, or of its page title.
OptionalText keyword_from_url(std::string_view url);
OptionalText keyword_from_title(std::string_view title);

/// Whether it is the address of a page of local results.
bool is_local_serp_url(std::string_view url);

/// 0 when the address has none, or one that is no offset.
std::int64_t current_start_offset(std::string_view url);

/// The same address one page further on; none beyond LOCAL_MAX_START, and for an address of another kind.
OptionalText next_start_url(std::string_view url);

/// Whether the two addresses name different results pages.
bool pagination_url_advanced(std::string_view before_url, std::string_view after_url);

}  // namespace quillbay::local
