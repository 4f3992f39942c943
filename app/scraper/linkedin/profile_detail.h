#pragma once

#include "model/field_selection.h"
#include "model/records.h"
#include "scraper/linkedin/results.h"

namespace quillbay::linkedin {

/// Reads the profile that the tab has just been sent to, on top of what its card said. A text that is not wanted or
/// not there is empty. Fails when LinkedIn shows something else, such as a sign-in wall or a security check.
LinkedInProfile extract_linkedin_profile(const Page& page, const LinkedInCardRef& card, bool scrape_contact_info = true,
                                         const WantedHeaders& wanted_headers = std::nullopt);

}  // namespace quillbay::linkedin
