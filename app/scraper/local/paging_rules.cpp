/*
 * Reads the search term and the page offset out of addresses and titles, and builds the address of
 * the following page. The offset is looked up in the query first and then in the rest of the
 * address, and this one lookup serves both the step forward and the check that a step has worked.
 * All of it is computed from the given text, with no shared state but the constant patterns.
 */
#include "scraper/local/paging_rules.h"

#include "base/numbers.h"
#include "base/regex.h"
#include "base/url.h"
#include "scraper/search_term.h"

namespace quillbay::local {
namespace {

const Regex URL_Q_RE("[?&]q=([^&#]+)", IGNORE_CASE);
const Regex START_RE("[?&]start=([^&]*)", IGNORE_CASE);

/// As written, and possibly empty. Google sometimes keeps it in the fragment.
OptionalText search_start_param(std::string_view url) {
    if (auto start = query_value(split_url(url).query, "start")) return start;
    return START_RE.capture(url);
}

}  // namespace

OptionalText keyword_from_url(std::string_view url) {
    // Form decoding turns "q=pizza+oslo" into "pizza oslo"; a term of blanks alone counts as none.
    return non_empty(trim(form_decode(URL_Q_RE.capture(url).value_or(""))));
}

OptionalText keyword_from_title(std::string_view title) {
    std::string term(title);
    // The shortest suffix comes last: removed first, it would turn "pizza - Google Search" into
    // "pizza Search".
    for (const auto* suffix : {" - Google Search", " – Google Search", " - Google"}) {
        term = replace_all(term, suffix, "");
    }
    return term_unless({"google", "google search"}, term);
}

bool is_local_serp_url(std::string_view url) {
    const auto query = split_url(url).query;
    return contains_any(to_lower(url), {"udm=1", "tbm=lcl"}) || query_value(query, "udm") == "1" ||
           query_value(query, "tbm") == "lcl";
}

std::int64_t current_start_offset(std::string_view url) {
    return std::max<std::int64_t>(0, parse_integer(search_start_param(url).value_or("")).value_or(0));
}

OptionalText next_start_url(std::string_view url) {
    const auto offset = current_start_offset(url);
    // With the limits of 200 and 20, offset 180 still leads to 200, while 181 and above give none.
    // Subtracting from the constant also keeps a huge offset from overflowing.
    if (!is_local_serp_url(url) || offset > LOCAL_MAX_START - LOCAL_PAGE_SIZE) return std::nullopt;

    auto next = split_url(url);
    auto pairs = parse_query(next.query);
    const auto is_start = [](const auto& pair) { return pair.first == "start"; };
    // An added empty pair lets the loop below handle both cases: "udm=1&q=x" becomes
    // "udm=1&q=x&start=20". If the parameter is repeated, each copy gets the new value.
    if (std::ranges::none_of(pairs, is_start)) pairs.emplace_back("start", "");
    for (auto& pair : pairs) {
        if (is_start(pair)) pair.second = std::to_string(offset + LOCAL_PAGE_SIZE);
    }
    next.query = build_query(pairs);
    return next.to_string();
}

bool pagination_url_advanced(std::string_view before_url, std::string_view after_url) {
    if (before_url.empty() || after_url.empty()) return false;
    const auto before = search_start_param(before_url);
    const auto after = search_start_param(after_url);
    if (!before && !after) return without_fragment(before_url) != without_fragment(after_url);
    // A missing or blank offset equals "0", so going from no "start" to "start=0" is no advance.
    return (has_text(before) ? *before : "0") != (has_text(after) ? *after : "0");
}

}  // namespace quillbay::local
