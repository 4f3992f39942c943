#include "enrichment/contact_details.h"

#include <fmt/format.h>

#include "base/regex.h"

namespace quillbay {
namespace {

/// Without the look-behind, a long run of letters would be read again from each of its positions.
const Regex EMAIL_RE(R"((?<![a-zA-Z0-9._%+-])[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,})");

/// Placeholders, and the addresses in the scripts of error trackers and site builders.
constexpr std::array EMAIL_BLOCKLIST_SUBSTRINGS{"example.com", "sentry.io", "wixpress.com"};

/// A picture such as "logo@2x.png" has the shape of an address.
constexpr std::array IMAGE_SUFFIXES{"png", "jpg", "jpeg", "gif", "webp", "svg", "avif"};

struct SocialPattern {
    OptionalText Listing::*field;
    Regex link;
};

Regex link_to(std::string_view site) {
    return Regex(fmt::format(R"(https?://(www\.)?{}[^\s"'<>]+)", site), IGNORE_CASE);
}

const std::array<SocialPattern, 7> SOCIAL_PATTERNS{{
    {&Listing::facebook, link_to(R"(facebook\.com/)")},
    {&Listing::twitter, link_to(R"((twitter|x)\.com/)")},
    {&Listing::instagram, link_to(R"(instagram\.com/)")},
    {&Listing::youtube, link_to(R"(youtube\.com/)")},
    {&Listing::linkedin, link_to(R"(linkedin\.com/(company|in)/)")},
    {&Listing::tiktok, link_to(R"(tiktok\.com/@)")},
    {&Listing::pinterest, link_to(R"(pinterest\.com/)")},
}};

bool is_contact_address(std::string_view address) {
    const auto suffix = address.substr(address.rfind('.') + 1);
    return !contains_any(address, EMAIL_BLOCKLIST_SUBSTRINGS) && !is_one_of(to_lower(suffix), IMAGE_SUFFIXES);
}

OptionalText find_email(std::string_view html) {
    for (auto match = EMAIL_RE.search(html); match; match = EMAIL_RE.search_next(html, *match)) {
        if (is_contact_address((*match)[0])) return (*match)[0];
    }
    return std::nullopt;
}

}  // namespace

void read_contact_details(std::string_view html, Listing& listing) {
    replace_if_found(listing.email, find_email(html));
    for (const auto& social : SOCIAL_PATTERNS) replace_if_found(listing.*social.field, social.link.capture(html, 0));
}

}  // namespace quillbay
