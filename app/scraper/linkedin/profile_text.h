// The rules for the top of a profile. Its lines carry no labels, so they are told apart by their wording and order.
#pragma once

#include "model/records.h"

namespace quillbay::linkedin {

/// Whether the line has a comma, or a word such as "Area" or "City".
bool looks_like_place(std::string_view line);

/// What follows "@" or the word "in"; empty without either.
std::string company_from_headline(std::string_view title);

/// Whether a heading can be the member's name: short, and none of the page's own headings.
bool is_name_heading(std::string_view heading);

/// Reads the first lines of the main column. The two counts are replaced; the name, title, location and company are
/// only filled where they are empty, and a company that looks like a place counts as empty.
void apply_top_card_text(LinkedInProfile& profile, std::string_view raw);

/// Replaces a company that is empty or looks like a place: by the headline's, else the card's, else the first
/// employer in the experience.
void apply_company_fallbacks(LinkedInProfile& profile, std::string_view company_snippet);

}  // namespace quillbay::linkedin
