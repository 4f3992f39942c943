#include "scraper/ratings.h"

#include "base/numbers.h"

namespace quillbay {

// The look-behinds change no match. They keep the search linear in a long run of digits.
const Regex RATING_RE(R"((?<!\d)(\d+\.\d+))");
const Regex REVIEW_COUNT_RE(R"((?<![\d,])([\d,]+)\s*review)", IGNORE_CASE);
const Regex PAREN_REVIEW_COUNT_RE(R"(\(([\d,]+)\))");

std::optional<double> find_rating(std::string_view text) {
    return parse_real(RATING_RE.capture(text).value_or(""));
}

std::optional<std::int64_t> find_count(const Regex& pattern, std::string_view text) {
    for (auto match = pattern.search(text); match; match = pattern.search_next(text, *match)) {
        if (const auto count = parse_count((*match)[1])) return count;
    }
    return std::nullopt;
}

std::optional<std::int64_t> find_review_count(std::string_view text) {
    const auto count = find_count(REVIEW_COUNT_RE, text);
    return count ? count : find_count(PAREN_REVIEW_COUNT_RE, text);
}

}  // namespace quillbay
