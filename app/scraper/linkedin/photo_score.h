#pragma once

#include <optional>
#include <string>

namespace quillbay::linkedin {

/// One image of a profile page.
struct PhotoCandidate {
    std::string src;
    std::string label;  ///< Its alternative text, and the label of the button or link around it.
    double width = 0;   ///< As rendered; 0 when that is not known.
    double height = 0;
};

/// From this score on, an image is known to be a face by its label or its address, and not only by its size.
inline constexpr int CONVINCING_SCORE = 10;

/// How much speaks for the image being the photo of `name`. None for a cover, a placeholder or a thumbnail.
std::optional<int> photo_score(const PhotoCandidate& image, std::string_view name);

}  // namespace quillbay::linkedin
