/*
 * Takes the visible text of a result card apart by its lines. Captions go first, then the first
 * line left is the name, the first meta line is split into its parts, and whatever remains forms
 * the description. `keyword_from_title` separately strips the count and the site's suffix from a
 * tab title.
 */
#include "scraper/facebook/card_text.h"

#include <array>

#include "base/regex.h"

namespace quillbay::facebook {
namespace {

constexpr std::string_view META_SEPARATOR = "·";
constexpr std::array<std::string_view, 5> SKIP_NAME{"new", "message", "share", "like", "follow"};

const Regex FOLLOWERS_RE(R"(([\d.,]+[KM]?)\s+followers?)", IGNORE_CASE);
const Regex HOURS_RE("always open|open now|closes|opens|hours", IGNORE_CASE);
const Regex TITLE_DECORATION(R"(^\(\d+\)\s*|\s*-\s*search results\s*\|\s*Facebook\s*$)", IGNORE_CASE);

// Only a whole line counts as a button's caption: "Follow" goes, "Follow us for news" stays.
bool is_caption(std::string_view line) {
    const auto lowered = to_lower(line);
    return is_one_of(lowered, SKIP_NAME) || lowered.starts_with("profile photo of");
}

bool is_meta_line(std::string_view line) {
    return contains(line, META_SEPARATOR) || FOLLOWERS_RE.full_match(line) || HOURS_RE.search(line);
}

// Followers and hours are recognised by pattern, so they may stand anywhere. Of the rest, the
// first part is the category and the others form the location: "Bakery · Springfield · Illinois"
// gives "Bakery" and "Springfield, Illinois".
void parse_meta_line(std::string_view line, CardText& card) {
    Texts location_parts;
    for (const auto& part : trimmed_non_empty(split(line, META_SEPARATOR))) {
        if (const auto followers = FOLLOWERS_RE.full_match(part)) {
            card.followers = (*followers)[1];
        } else if (HOURS_RE.search(part)) {
            card.hours = part;
        } else if (card.category.empty()) {
            card.category = part;
        } else {
            location_parts.push_back(part);
        }
    }
    card.location = join(location_parts, ", ");
}

}  // namespace

CardText parse_card_text(std::string_view raw) {
    auto lines = non_blank_lines(raw);
    // Must precede the choice of the name, since a caption may stand above it.
    std::erase_if(lines, is_caption);
    if (lines.empty()) return {};

    CardText card{.name = lines.front()};
    lines.erase(lines.begin());
    if (const auto meta_line = std::ranges::find_if(lines, is_meta_line); meta_line != lines.end()) {
        // The view points into `lines`, so the line is parsed before it is erased, and it is
        // erased to keep it out of the description.
        parse_meta_line(*meta_line, card);
        lines.erase(meta_line);
    }
    card.about = join(lines, " ");
    return card;
}

OptionalText keyword_from_title(std::string_view title) {
    auto term = trim(TITLE_DECORATION.replace_all(title, ""), " '\"");
    // A title that names only the site holds no term.
    if (is_one_of(to_lower(term), {"facebook", "search results"})) return std::nullopt;
    return non_empty(std::move(term));
}

}  // namespace quillbay::facebook
