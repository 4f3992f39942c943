// Ratings and review counts as Google writes them, in Maps and in the local finder alike.
#pragma once

#include <cstdint>
#include <optional>

#include "base/regex.h"

namespace quillbay {

/// Group 1 is the number: "4.5", "1,234 reviews", "(1,234)".
extern const Regex RATING_RE;
extern const Regex REVIEW_COUNT_RE;
extern const Regex PAREN_REVIEW_COUNT_RE;

/// The first number with a decimal point.
std::optional<double> find_rating(std::string_view text);

/// The first match of one of the two count patterns that is a number: not mere commas, and not too large.
std::optional<std::int64_t> find_count(const Regex& pattern, std::string_view text);

/// The count before "review", or else the one in parentheses.
std::optional<std::int64_t> find_review_count(std::string_view text);

/// Whether a rating or a count was read. Zero counts as not read, so that a later source may still give one.
template <class Number>
bool has_number(const std::optional<Number>& number) {
    return number && *number != 0;
}

}  // namespace quillbay
