#include "model/delay_range.h"

#include <algorithm>

#include "base/numbers.h"

namespace quillbay {

DelayRange parse_delay_range(std::string_view text, DelayRange fallback) {
    const auto hyphen = text.find('-');
    const auto first = parse_real(text.substr(0, hyphen));
    const auto second = hyphen == std::string_view::npos ? first : parse_real(text.substr(hyphen + 1));
    if (!first || !second) return fallback;
    const auto [low, high] = std::minmax(*first, *second);
    return {Seconds(std::max(0.0, low)), Seconds(std::max(0.0, high))};
}

}  // namespace quillbay
