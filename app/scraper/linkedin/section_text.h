// The rules that take the buttons and headings out of the text of a profile's sections. Each gives the remaining
// lines, trimmed and joined by line feeds; empty when none remains.
#pragma once

#include "base/text.h"

namespace quillbay::linkedin {

/// The entry of one item of a section's list.
std::string entry_from_item(std::string_view item_text);

/// The one entry of a section that has no list. `heading_word` is what the section was looked for by, and `heading`
/// the text of the heading that was found, if any.
std::string entry_from_section(std::string_view section_text, std::string_view heading_word, std::string_view heading);

/// The section's text, followed by those lines of `other_texts` that it does not hold.
std::string with_missing_lines(std::string_view section_text, const Texts& other_texts);

}  // namespace quillbay::linkedin
