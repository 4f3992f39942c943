#pragma once

#include <optional>
#include <string_view>

namespace quillbay {

struct Coordinates {
    std::optional<double> latitude;
    std::optional<double> longitude;
};

/// A place link carries them as "!3d<latitude>!4d<longitude>".
Coordinates parse_lat_lng(std::string_view url);

}  // namespace quillbay
