/*
 * Pure rules for rows of the local results: they identify a card, turn its attributes into ids and
 * addresses, and compare names. `dedupe_key` and `attribute_selector` both work from the ids that
 * a card carries, the first to tell cards apart and the second to find their elements again.
 */
#include "scraper/local/card_rules.h"

#include <fmt/format.h>

#include "base/regex.h"
#include "base/url.h"

namespace quillbay::local {
namespace {

// From "!1s0x12ab:0x34cd" this takes "0x12ab:0x34cd".
const Regex PLACE_ID_RE("[!&]1s(0x[0-9a-fA-F]+:0x[0-9a-fA-F]+)");
const Regex PLACE_BTN_ID_RE("^pv-(.+)$");

constexpr std::size_t NAME_PREFIX_LENGTH = 12;

}  // namespace

std::string stand_in_name(int position) {
    return fmt::format("Place {}", position);
}

Listing listing_from_card(const LocalCardRef& card) {
    return {.name = card.name,
            .latitude = card.coordinates.latitude,
            .longitude = card.coordinates.longitude,
            .maps_url = non_empty(card.place_url),
            .place_id = card.place_id,
            .data_cid = card.data_cid};
}

std::string dedupe_key(const LocalCardRef& card) {
    // The first identifier present decides, from the most specific down to the name. The prefixes
    // keep equal values of different kinds apart.
    if (has_text(card.place_id)) return "pid:" + *card.place_id;
    if (has_text(card.data_cid)) return "cid:" + *card.data_cid;
    if (const auto feature_id = PLACE_ID_RE.capture(card.place_url)) return "ftid:" + *feature_id;
    if (!card.place_url.empty()) return "url:" + without_fragment(card.place_url);
    return "name:" + to_lower(trim(card.name));
}

OptionalText place_id_from_btn_id(std::string_view button_id) {
    const auto id = trim(button_id);
    // "pv-abc" gives "abc", an id without the prefix is returned as it is, and a blank one gives
    // none.
    return non_empty(PLACE_BTN_ID_RE.capture(id).value_or(id));
}

OptionalText normalize_href(std::string_view page_url, const OptionalText& href) {
    const auto link = trim(href.value_or(""));
    if (link.empty() || link.starts_with('#') || split_url(link).scheme == "javascript") return std::nullopt;
    // A link with a leading slash is resolved against the Google root, whatever page it was found
    // on; other relative links are resolved against that page.
    return resolve_url(link.starts_with('/') ? GOOGLE_ROOT : page_url, link);
}

bool is_sponsored_listing_text(std::string_view row_text) {
    const auto lines = non_blank_lines(row_text);
    // The label must fill the first line that is not blank, so a business with the word in its
    // name is not affected.
    return !lines.empty() && to_lower(lines.front()) == "sponsored";
}

bool name_matches(std::string_view title, std::string_view expected_name) {
    const auto shown = to_lower(title);
    const auto expected = to_lower(expected_name);
    // Tested both ways, as either side may be the shortened one. "Blue Harbour Coffee" and "Blue
    // Harbour…" agree, because the first 12 characters, "blue harbour", occur in both.
    return !shown.empty() && (contains(shown, text_prefix(expected, NAME_PREFIX_LENGTH)) ||
                              contains(expected, text_prefix(shown, NAME_PREFIX_LENGTH)));
}

std::string attribute_selector(std::string_view attribute, std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        // The cast keeps the bytes of non-ASCII letters, which may be negative as `char`, from
        // passing for control characters.
        const bool is_special = c == '\'' || c == '\\' || static_cast<unsigned char>(c) < ' ';
        // A CSS escape is the hexadecimal code and a space: "a'b" becomes "a\27 b". Without the
        // space, the "b" would be read as a further digit of the code.
        escaped += is_special ? fmt::format("\\{:x} ", static_cast<int>(c)) : std::string(1, c);
    }
    return fmt::format("[{}='{}']", attribute, escaped);
}

}  // namespace quillbay::local
