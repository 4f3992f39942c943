#pragma once

#include "base/text.h"

namespace quillbay {

/// Page text without icon glyphs and direction marks, with plain single blanks, and trimmed. Line breaks inside it
/// stay. None when nothing is left.
OptionalText clean_text(std::string_view text);

}  // namespace quillbay
