/*
 * Reduces the many forms of a Facebook link to one address per page, and builds or recognises the
 * site's other addresses. `clean_page_url` first rejects foreign hosts and areas of the site, then
 * accepts an id in the query, a numeric path or a single vanity name. It rebuilds the address from
 * the site root, so the link's own host and its other parameters disappear. `about_url` extends
 * that result, and the remaining functions judge or make sign-in and search addresses.
 */
#include "scraper/facebook/addresses.h"

#include <fmt/format.h>

#include "base/regex.h"
#include "base/url.h"

namespace quillbay::facebook {
namespace {

constexpr std::string_view SITE_ROOT = "https://www.facebook.com";
constexpr std::string_view OUTBOUND_LINK_HOST = "l.facebook.com";

/// First path segments that are areas of the site. Only whole ones count: "watchmakers" is a page.
const Regex SITE_AREA(R"((photo|reel|watch|marketplace|login|sharer|stories|permalink)(\.php)?|photos|reels)"
                      R"(|search|groups|events|posts|videos|dialog|story\.php|l\.php)",
                      IGNORE_CASE);
constexpr std::array<std::string_view, 4> RESERVED_NAMES{"gaming", "friends", "home", "notifications"};

const Regex NUMERIC_ID(R"(\d+)");
// Cuts what follows a semicolon in the last segment, so "/bakery;x=1" counts as "/bakery".
const Regex PATH_PARAMETERS(";[^/]*$");

bool has_web_scheme_or_none(const Url& url) {
    return url.scheme.empty() || url.is_web();
}

// The outbound host lies within facebook.com and would pass the domain test, so it is excluded by
// name.
bool has_site_host(const Url& url) {
    const auto host = url.host();
    return host != OUTBOUND_LINK_HOST &&
           std::ranges::any_of(SITE_DOMAINS, [&](std::string_view domain) { return is_within_domain(host, domain); });
}

// Leading, doubled and final slashes leave empty segments; without their removal "/bakery/" would
// not count as a single name.
Texts path_segments(const Url& url) {
    auto segments = split(PATH_PARAMETERS.replace_all(url.path, ""), "/");
    std::erase(segments, "");
    return segments;
}

// An id from a query is not checked for digits, hence the encoding.
std::string numeric_page_url(std::string_view id) {
    return fmt::format("{}/profile.php?id={}", SITE_ROOT, percent_encode(id));
}

}  // namespace

OptionalText clean_page_url(std::string_view url) {
    const auto link = split_url(trim(url));
    // A relative link such as "/bakery" has neither scheme nor authority and is accepted.
    if (!has_web_scheme_or_none(link) || (!link.authority.empty() && !has_site_host(link))) return std::nullopt;

    const auto segments = path_segments(link);
    if (segments.empty() || SITE_AREA.full_match(segments.front())) return std::nullopt;
    // This must come before the vanity name, or a link without an id would yield a page called
    // "profile.php".
    if (contains(link.path, "profile.php")) {
        const auto id = query_value(link.query, "id");
        return id ? OptionalText(numeric_page_url(*id)) : std::nullopt;
    }

    const auto first = to_lower(segments.front());
    const bool is_single = segments.size() == 1;
    // "/1000123" and "/people/Some-Bakery/1000123" both become "/profile.php?id=1000123", so they
    // share one key.
    if ((is_single || first == "people") && NUMERIC_ID.full_match(segments.back())) {
        return numeric_page_url(segments.back());
    }
    if (!is_single || is_one_of(first, RESERVED_NAMES)) return std::nullopt;
    // Uses the segment as written, not its lower-case copy, so the name keeps its capitals.
    return fmt::format("{}/{}", SITE_ROOT, segments.front());
}

// An address with an id already has a query and gets "&sk=", one with a vanity name "?sk=".
std::string about_url(std::string_view page_url, std::string_view sk) {
    return fmt::format("{}{}sk={}", page_url, contains(page_url, "?") ? '&' : '?', sk);
}

bool is_sign_in_url(std::string_view url) {
    const auto segments = path_segments(split_url(url));
    return !segments.empty() && is_one_of(to_lower(segments.front()), {"login", "login.php", "checkpoint"});
}

// The added slash lets "/search/pages" match without a final one, while "/search/pagesabc" still
// does not.
bool is_facebook_pages_search_url(std::string_view url) {
    const auto address = split_url(url);
    return has_web_scheme_or_none(address) && has_site_host(address) &&
           contains(to_lower(address.path) + '/', "/search/pages/");
}

std::string facebook_pages_search_url(std::string_view keyword) {
    return fmt::format("{}/search/pages/?q={}", SITE_ROOT, percent_encode(trim(keyword), "/"));
}

OptionalText keyword_from_facebook_url(std::string_view url) {
    return non_empty(trim(query_value(split_url(url).query, "q").value_or("")));
}

}  // namespace quillbay::facebook
