// The sections below a profile's top card. Each is found by its heading, or else by the id that it has in LinkedIn's
// older layout, and its shortened texts are expanded. One that the profile lacks reads as empty.
#pragma once

#include <array>

#include "model/records.h"
#include "scraper/page_reading.h"

namespace quillbay::linkedin {

struct Section {
    std::string_view header;  ///< Of the export.
    OptionalText LinkedInProfile::*field;
    std::string (*read)(const Page& page);
};

/// About, Experience, Education, Licenses & certifications, Skills and Languages.
extern const std::array<Section, 6> SECTIONS;

}  // namespace quillbay::linkedin
