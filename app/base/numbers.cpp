#include "base/numbers.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <charconv>
#include <cmath>

#include "base/text.h"

namespace quillbay {
namespace {

bool is_digit(char32_t code_point) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(code_point)) == UTF8PROC_CATEGORY_ND;
}

/// Unicode lays out digits in runs from zero to nine, some of them back to back.
char32_t to_ascii_digit(char32_t digit) {
    char32_t first = digit;
    while (is_digit(first - 1)) --first;
    return U'0' + (digit - first) % 10;
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    std::string ascii;
    for (const char32_t c : to_code_points(trim(text))) append_code_point(ascii, is_digit(c) ? to_ascii_digit(c) : c);
    if (ascii.starts_with('+') && !ascii.starts_with("+-")) ascii.erase(0, 1);

    Number number{};
    const char* const end = ascii.data() + ascii.size();
    const auto result = std::from_chars(ascii.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace

std::optional<std::int64_t> parse_integer(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::optional<std::int64_t> parse_count(std::string_view text) {
    return parse_integer(replace_all(text, ",", ""));
}

std::optional<double> parse_real(std::string_view text) {
    const auto number = parse<double>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string format_real(double number) {
    auto text = fmt::format("{}", number);
    if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
    return text;
}

}  // namespace quillbay
