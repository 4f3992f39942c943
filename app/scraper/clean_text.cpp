/*
 * Deletes glyphs and marks before it collapses blanks, so that the blanks on both sides of a
 * deleted glyph merge into one.
 */
#include "scraper/clean_text.h"

#include "base/regex.h"

namespace quillbay {
namespace {

const Regex GLYPHS_AND_MARKS(R"([\ue000-\uf8ff\ufffd\u2795\u200e\u200f\ufeff\u2066-\u2069])");
const Regex BLANKS(R"([ \t\u00a0\u202f\u2009]+)");

}  // namespace

OptionalText clean_text(std::string_view text) {
    return non_empty(trim(BLANKS.replace_all(GLYPHS_AND_MARKS.replace_all(text, ""), " ")));
}

}  // namespace quillbay
