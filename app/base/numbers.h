// Numbers from and to text, whatever the locale. Any Unicode decimal digit counts as a digit, and white space around
// the number is ignored. A text that is no number, or one too large for the type, gives none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillbay {

/// A whole number with an optional sign.
std::optional<std::int64_t> parse_integer(std::string_view text);

/// A whole number that may hold commas, as in "1,234".
std::optional<std::int64_t> parse_count(std::string_view text);

/// A finite number with an optional sign, decimal point and exponent.
std::optional<double> parse_real(std::string_view text);

/// The shortest text that reads back as the same number, with ".0" after a whole one: "4.5", "12.0", "1e-05".
std::string format_real(double number);

}  // namespace quillbay
