/*
 * Finds the term of a LinkedIn search by handing the shared reader three sources: the selectors of
 * the search box, a rule for the address and a rule for the page title. Both rules give none
 * rather than an empty term.
 */
#include "scraper/linkedin/keyword_reader.h"

#include <array>

#include "base/regex.h"
#include "base/url.h"
#include "scraper/search_term.h"

namespace quillbay::linkedin {
namespace {

/// What surrounds the term in `(3) "data engineer" | Search | LinkedIn`, in the order in which it comes off.
const std::array TITLE_TRIMMINGS{Regex(R"(^\(\d+\)\s*)"), Regex(R"(\s*\|\s*LinkedIn\s*$)", IGNORE_CASE),
                                 Regex(R"(\s*\|\s*Search\s*$)", IGNORE_CASE)};

OptionalText keyword_from_url(std::string_view url) {
    return non_empty(trim(query_value(split_url(url).query, "keywords").value_or("")));
}

OptionalText keyword_from_title(std::string_view title) {
    std::string term(title);
    // Each pattern is tied to an end of the text, so "| LinkedIn" has to come off before "|
    // Search" is last. The quotes go after that, leaving: data engineer.
    for (const auto& trimming : TITLE_TRIMMINGS) term = trimming.replace_all(term, "");
    term = trim(term, " '\"");
    // A title such as "Search | LinkedIn" shrinks to "Search", which names the page and not a
    // term.
    return is_one_of(to_lower(term), {"search", "linkedin", "feed"}) ? std::nullopt : non_empty(term);
}

}  // namespace

OptionalText read_linkedin_keyword(const Page& page) {
    return read_search_term(page,
                            {.input_selectors = {"input.search-global-typeahead__input", "input[aria-label*='Search']",
                                                 "input[placeholder*='Search']", "input[name='keywords']"},
                             .from_url = keyword_from_url,
                             .from_title = keyword_from_title});
}

}  // namespace quillbay::linkedin
