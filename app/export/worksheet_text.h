#pragma once

#include <string>
#include <string_view>

namespace quillbay {

/// What to hand to libxlsxwriter so that Excel shows `text`: without the characters that a worksheet cannot hold, and
/// cut between code points to what fits a cell.
std::string worksheet_text(std::string_view text);

}  // namespace quillbay
