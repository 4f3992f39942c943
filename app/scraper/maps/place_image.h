#pragma once

#include "scraper/page_reading.h"

namespace quillbay::maps {

/// The place's cover photo: an image source, or else an inline background image.
OptionalText extract_top_image_url(const Page& page);

}  // namespace quillbay::maps
