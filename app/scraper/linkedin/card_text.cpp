/*
 * Sorts the lines of a search card into fields in a single pass. Buttons and badges are dropped,
 * labelled lines give the company, and the remaining lines fill name, title and location by
 * position, so the order of the lines matters.
 */
#include "scraper/linkedin/card_text.h"

#include "base/regex.h"

namespace quillbay::linkedin {
namespace {

const Regex DEGREE_RE(R"(^[•·]\s*\d)");
// Cuts a degree and all that follows it from a line: "Jane Doe • 2nd" becomes "Jane Doe".
const Regex DEGREE_SUFFIX_RE(R"(\s*[•·]\s*\d.*$)");
const Regex COMPANY_AT_RE(R"(\bat\s+(.+)$)", IGNORE_CASE);
const Regex ROLE_PREFIX_RE(R"(^(Current|Past):\s*)", IGNORE_CASE);

bool is_button_or_badge(std::string_view lower_line) {
    return DEGREE_RE.match(lower_line) || is_one_of(lower_line, {"more", "follow", "message", "connect"}) ||
           contains(lower_line, "mutual connection") ||
           (lower_line.starts_with("·") && contains(lower_line, "follower"));
}

// The order of this list is the order in which a card shows its lines. Once all three are filled,
// a further line is dropped.
void fill_first_empty_field(CardText& card, std::string value) {
    for (auto* field : {&card.name, &card.title, &card.location}) {
        if (!field->empty()) continue;
        *field = std::move(value);
        return;
    }
}

}  // namespace

CardText parse_search_card_text(std::string_view raw) {
    CardText card;
    bool has_current_company = false;
    for (const auto& line : non_blank_lines(raw)) {
        const auto low = to_lower(line);
        if (is_button_or_badge(low)) continue;
        if (low.starts_with("current:")) {
            card.company_snippet = company_from_snippet(line);
            has_current_company = !card.company_snippet.empty();
        } else if (low.starts_with("past:")) {
            // A past company only stands in until a current one is found; a later "Current:" line
            // overwrites it.
            if (!has_current_company) card.company_snippet = company_from_snippet(line);
        } else {
            fill_first_empty_field(card, trim(DEGREE_SUFFIX_RE.replace_all(line, "")));
        }
    }
    return card;
}

std::string company_from_snippet(std::string_view snippet) {
    // The text after the first whole word "at" wins. Without one, only the label is taken off, so
    // "Past: Acme" gives "Acme".
    return trim(COMPANY_AT_RE.capture(snippet).value_or(ROLE_PREFIX_RE.replace_all(snippet, "")));
}

}  // namespace quillbay::linkedin
