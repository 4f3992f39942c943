/*
 * Takes both coordinates from a single regex match, so a link that carries only one of them gives
 * neither.
 */
#include "scraper/coordinates.h"

#include "base/numbers.h"
#include "base/regex.h"

namespace quillbay {
namespace {

// Each number needs a decimal point, so "!3d40!4d-74.5" does not match.
const Regex LAT_LNG_RE(R"(!3d(-?\d+\.\d+)!4d(-?\d+\.\d+))");

}  // namespace

Coordinates parse_lat_lng(std::string_view url) {
    const auto match = LAT_LNG_RE.search(url);
    if (!match) return {};
    return {parse_real((*match)[1]), parse_real((*match)[2])};
}

}  // namespace quillbay
