/*
 * Rates how likely an image is to be a member's photo. Unfit images are ruled out first, and the
 * rest collect points for their label, address and width, so that candidates can be compared.
 */
#include "scraper/linkedin/photo_score.h"

#include "base/regex.h"

namespace quillbay::linkedin {
namespace {

constexpr double MIN_SIDE = 56;
constexpr double LARGE_WIDTH = 100;

const Regex FIRST_WORD_RE(R"((\S+))");

// A side of 0 means unknown and does not rule an image out: 40 by 200 is a thumbnail, 0 by 40 is
// not.
bool is_thumbnail(const PhotoCandidate& image) {
    const double shorter_side = std::min(image.width, image.height);
    return shorter_side > 0 && shorter_side < MIN_SIDE;
}

int label_score(std::string_view label, std::string_view name) {
    const auto first_name = FIRST_WORD_RE.capture(name);
    // A blank name has to stop here, since every label contains the empty text and would earn 30
    // points.
    if (!first_name) return 0;
    if (contains(label, name)) return 30;
    return contains(label, *first_name) ? 12 : 0;
}

}  // namespace

std::optional<int> photo_score(const PhotoCandidate& image, std::string_view name) {
    const auto src = to_lower(image.src);
    const bool is_cover = contains_any(src, {"displaybackground", "profile-displaybackgrou"});
    if (src.empty() || src.starts_with("data:") || is_cover || is_thumbnail(image)) return std::nullopt;

    // The full name with a photo address and a large width gives 30 + 10 + 5 = 45. Width alone
    // gives 5, which stays below CONVINCING_SCORE.
    int score = label_score(to_lower(image.label), to_lower(trim(name)));
    if (contains_any(src, {"profile-displayphoto", "profile-framedphoto"})) score += 10;
    if (image.width >= LARGE_WIDTH) score += 5;
    return score;
}

}  // namespace quillbay::linkedin
