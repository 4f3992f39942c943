// What the texts and addresses of Maps mean. Nothing here touches a page.
#pragma once

#include <cstdint>
#include <optional>

#include "model/records.h"

namespace quillbay::maps {

/// The term of a search's address, or of its page title.
OptionalText keyword_from_url(std::string_view url);
OptionalText keyword_from_title(std::string_view title);

/// Whether it is a web address, and not a "data:" placeholder or a relative one.
bool is_usable_image_src(const OptionalText& src);

/// The first web address in a url(…) of an inline style.
OptionalText background_image_url(std::string_view style);

struct StarCount {
    int level = 0;
    std::int64_t count = 0;

    bool operator==(const StarCount&) const = default;
};

/// A row of the histogram, such as "5 stars, 1,234 reviews". The page's other star labels give none.
std::optional<StarCount> parse_star_label(std::string_view label);

struct DayHours {
    const Weekday* day = nullptr;
    std::string hours;
};

/// A row of the weekly table; none when it names no day. A day without any hours is "Closed".
std::optional<DayHours> parse_hours_row(std::string_view row);

}  // namespace quillbay::maps
