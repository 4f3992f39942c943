#include "scraper/maps/text_rules.h"

#include "base/numbers.h"
#include "base/url.h"
#include "scraper/clean_text.h"
#include "scraper/ratings.h"
#include "scraper/search_term.h"

namespace quillbay::maps {
namespace {

const Regex URL_KEYWORD_RE("/maps/search/([^/@?]+)", IGNORE_CASE);
const Regex BACKGROUND_IMAGE_RE(R"re(url\(["']?(https?://[^"')]+)["']?\))re");

const Regex STAR_LEVEL_RE(R"((?<!\d)([1-5])\s*stars?)", IGNORE_CASE);
/// "4.5 stars" and "4 stars out of 5" are somebody's verdict, not a row of the histogram.
const Regex VERDICT_RE(R"(\d\.\d|\bout\s+of\b)", IGNORE_CASE);
const Regex LONE_COUNT_RE(R"([\s,:·(]*(\d[\d,]*+)[\s:·).]*)");

/// What follows the day's name when a one-line row begins with it.
const Regex HOURS_AFTER_DAY_RE(R"(^\w+?day\s*:?\s*(.*)$)", IGNORE_CASE);

}  // namespace

OptionalText keyword_from_url(std::string_view url) {
    return term_unless({"maps"}, form_decode(URL_KEYWORD_RE.capture(url).value_or("")));
}

OptionalText keyword_from_title(std::string_view title) {
    return term_unless({"google maps"}, replace_all(replace_all(title, " - Google Maps", ""), " – Google Maps", ""));
}

bool is_usable_image_src(const OptionalText& src) {
    const auto address = trim(src.value_or(""));
    return address.starts_with("http://") || address.starts_with("https://");
}

OptionalText background_image_url(std::string_view style) {
    return BACKGROUND_IMAGE_RE.capture(style);
}

std::optional<StarCount> parse_star_label(std::string_view label) {
    const auto level = STAR_LEVEL_RE.search(label);
    if (!level || VERDICT_RE.search(label)) return std::nullopt;

    auto count = find_count(REVIEW_COUNT_RE, label);
    if (!count) {
        const auto rest = std::string(label).replace(level->begin, level->end - level->begin, " ");
        if (const auto lone = LONE_COUNT_RE.full_match(rest)) count = parse_count((*lone)[1]);
    }
    if (!count) return std::nullopt;
    return StarCount{(*level)[1].front() - '0', *count};
}

std::optional<DayHours> parse_hours_row(std::string_view row) {
    const auto lines = non_blank_lines(clean_text(row).value_or(""));
    auto hours = join(lines, " ");
    const auto lower = to_lower(hours);
    // The day that stands first: "Sunday / Opens Monday 9 AM" is Sunday's row.
    const auto day = std::ranges::min_element(WEEKDAYS, {}, [&](const Weekday& each) { return lower.find(each.name); });
    if (!contains(lower, day->name)) return std::nullopt;

    if (lines.size() > 1) {
        hours = join({lines.begin() + 1, lines.end()}, " ");
    } else if (lower.starts_with(day->name)) {
        hours = HOURS_AFTER_DAY_RE.capture(hours).value_or(hours);
    }
    return DayHours{&*day, clean_text(hours).value_or("Closed")};
}

}  // namespace quillbay::maps
