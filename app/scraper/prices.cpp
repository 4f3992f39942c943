#include "scraper/prices.h"

#include <fmt/format.h>

#include "base/regex.h"

namespace quillbay {
namespace {

constexpr std::string_view CURRENCY = R"((?:\bRM|[$€£¥]))";
constexpr std::string_view AMOUNT = R"(\s*\d(?:[\d,]*\d)?(?:\.\d{2})?)";

const Regex PRICE_RE(fmt::format(R"({}{}|\bFree\b)", CURRENCY, AMOUNT), IGNORE_CASE);
const Regex PRICE_RANGE_RE(fmt::format(R"({0}{1}(?:\s*[–-]\s*{0}?{1})?)", CURRENCY, AMOUNT), IGNORE_CASE);

}  // namespace

OptionalText find_price(std::string_view text) {
    return PRICE_RE.capture(text, 0);
}

OptionalText find_price_range(std::string_view text) {
    return PRICE_RANGE_RE.capture(text, 0);
}

}  // namespace quillbay
