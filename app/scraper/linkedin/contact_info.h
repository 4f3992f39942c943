#pragma once

#include "model/records.h"
#include "scraper/page_reading.h"

namespace quillbay::linkedin {

/// Opens the profile's contact dialog, copies its six values and closes it again. A profile without the link is left
/// alone; when the dialog fails half-way, what was read stays.
void extract_contact_info(const Page& page, LinkedInProfile& profile);

}  // namespace quillbay::linkedin
