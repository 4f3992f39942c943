/*
 * Gives read_search_term the places where Maps shows the term: the configured search box, four
 * fixed selectors for it, and parsers for the page's address and title.
 */
#include "scraper/maps/keyword_reader.h"

#include "scraper/maps/settings.h"
#include "scraper/maps/text_rules.h"
#include "scraper/search_term.h"

namespace quillbay::maps {

OptionalText read_current_keyword(const Page& page) {
    return read_search_term(
        page, {.input_selectors = {settings::SEARCH_INPUT.get(), "input#searchboxinput", "input[name='q']",
                                   "input.searchboxinput", "input[aria-label*='Search']"},
               .from_url = keyword_from_url,
               .from_title = keyword_from_title});
}

}  // namespace quillbay::maps
