#pragma once

#include <string_view>

#include "base/timing.h"

namespace quillbay {

/// Reads the seconds that a user typed, "4" or "2-5", as a range with 0 <= low <= high. Any other text gives
/// `fallback`.
DelayRange parse_delay_range(std::string_view text, DelayRange fallback);

}  // namespace quillbay
