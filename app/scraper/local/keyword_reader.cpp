/*
 * Finds the search term by handing the shared reader a list of input selectors, together with the
 * rules for the page's address and title.
 */
#include "scraper/local/keyword_reader.h"

#include "base/guard.h"
#include "scraper/local/paging_rules.h"
#include "scraper/local/settings.h"
#include "scraper/search_term.h"

namespace quillbay::local {

OptionalText read_local_keyword(const Page& page) {
    // A setting that cannot be read must not stop the search, since the built-in selectors follow
    // it.
    const auto configured = guarded([] { return settings::SEARCH_INPUT.get(); });
    return read_search_term(page, {.input_selectors = {configured, "textarea[name='q']", "input[name='q']",
                                                       "input[aria-label*='Search']", "textarea[aria-label*='Search']"},
                                   .from_url = keyword_from_url,
                                   .from_title = keyword_from_title});
}

}  // namespace quillbay::local
