#pragma once

#include <string_view>

#include "model/records.h"

namespace quillbay {

/// Searches a website's raw text for an e-mail address and for a link to each social site, in time linear in its
/// length. What is found replaces the listing's value, exactly as it stands in the text; the other fields stay.
void read_contact_details(std::string_view html, Listing& listing);

}  // namespace quillbay
