/*
 * Answers questions about LinkedIn addresses from their text alone, without opening a page. A link
 * is turned into a profile key or refused, a slug gives a name, and a tab's address tells whether
 * a profile is still shown or whether the results have moved on. No function keeps state.
 */
#include "scraper/linkedin/addresses.h"

#include "base/regex.h"
#include "base/url.h"

namespace quillbay::linkedin {
namespace {

constexpr std::string_view SITE_ROOT = "https://www.linkedin.com";

/// Anything more, such as a backslash or an "@", could make a browser see another host than we do.
const Regex PLAIN_AUTHORITY_RE("[A-Za-z0-9.-]+");
const Regex IN_SLUG_RE("/in/([^/?#]+)", IGNORE_CASE);
// At least five letters or digits, one of them a digit: "1a2b3c4d" matches, while "smith" and
// "2nd" do not.
const Regex IDENTIFIER_RE(R"((?=.*\d)[a-z0-9]{5,})", IGNORE_CASE);
const Regex PAGE_PARAM_RE("[?&]page=([^&]*)", IGNORE_CASE);

std::string without_query_and_final_slash(std::string_view url) {
    url = url.substr(0, url.find('?'));
    while (url.ends_with('/')) url.remove_suffix(1);
    return std::string(url);
}

bool is_on_linkedin(std::string_view address) {
    const auto url = split_url(address);
    return url.is_web() && PLAIN_AUTHORITY_RE.full_match(url.authority) && is_within_domain(url.host(), "linkedin.com");
}

// None when the address has no page parameter; a parameter without a value counts as page 1.
OptionalText search_page_param(std::string_view url) {
    const auto value = PAGE_PARAM_RE.capture(url);
    return value == "" ? "1" : value;
}

}  // namespace

OptionalText clean_profile_url(std::string_view href) {
    if (!contains(href, "/in/")) return std::nullopt;
    auto url = without_query_and_final_slash(href);
    // A link that starts with "//" names its own host, so the site root must not go in front of
    // it.
    if (url.starts_with('/') && !url.starts_with("//")) url.insert(0, SITE_ROOT);
    // The host can be checked only now, since a relative link had none before.
    return is_on_linkedin(url) ? OptionalText(url) : std::nullopt;
}

std::string name_from_profile_url(std::string_view url) {
    auto parts = split(replace_all(trim(IN_SLUG_RE.capture(url).value_or("")), "_", "-"), "-");
    // Doubled or outer hyphens leave empty parts. These must go first, or an empty last part would
    // stop the loop below before it reaches an identifier.
    std::erase(parts, "");
    while (!parts.empty() && IDENTIFIER_RE.full_match(parts.back())) parts.pop_back();
    for (auto& part : parts) part = capitalize(part);
    return join(parts, " ");
}

bool is_people_search_url(std::string_view url) {
    return contains(to_lower(url), "/search/results/people");
}

bool is_profile_url(std::string_view url) {
    return contains(to_lower(split_url(url).path), "/in/");
}

bool has_left_profile(std::string_view url) {
    const auto address = to_lower(url);
    // This test comes first, so an overlay counts as the profile even if its address also holds
    // one of the words below.
    if (contains(address, "/overlay/")) return false;
    // The query is cut off before the search for "/in/", so a page that names the profile only in
    // its query counts as having left it.
    return contains_any(address, {"/details/", "/recent-activity/", "/skill-add"}) ||
           !contains(without_query_and_final_slash(address), "/in/");
}

bool pagination_url_advanced(std::string_view before_url, std::string_view after_url) {
    if (before_url.empty() || after_url.empty()) return false;
    const auto page_before = search_page_param(before_url);
    const auto page_after = search_page_param(after_url);
    // Without a page number on either side, any difference outside the fragment counts as a move.
    if (!page_before && !page_after) return without_fragment(before_url) != without_fragment(after_url);
    // A missing number stands for page 1: going from no parameter to "page=2" is a move, to
    // "page=1" is not.
    return page_before.value_or("1") != page_after.value_or("1");
}

}  // namespace quillbay::linkedin
