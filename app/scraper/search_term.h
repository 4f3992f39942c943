#pragma once

#include "scraper/page_reading.h"

namespace quillbay {

/// Where one site shows what the user searched for. The two functions are text rules that give none for no term.
struct SearchTermSources {
    Texts input_selectors;  ///< Tried in order; empty ones are passed over.
    OptionalText (*from_url)(std::string_view url);
    OptionalText (*from_title)(std::string_view title);
};

/// The trimmed text, unless it is empty or, in lower case, only one of the site's own names.
OptionalText term_unless(std::initializer_list<std::string_view> site_names, std::string_view text);

/// The trimmed value of the first search box that holds one. Never fails.
OptionalText read_search_box(const Page& page, const Texts& input_selectors);

/// The term in the search box, else in the address, else in the title. It only looks at the page, and never fails.
OptionalText read_search_term(const Page& page, const SearchTermSources& sources);

}  // namespace quillbay
