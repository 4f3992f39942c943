#pragma once

#include <filesystem>

#include "export/table.h"

namespace quillbay {

/// UTF-8 without a byte-order mark, with CR LF after every row and quotes only where they are needed.
///
/// A text that a spreadsheet program would run as a formula gets a "'" in front. A column of whole numbers that has
/// an empty cell is written as real numbers, "12.0", which importers of these files may rely on.
void write_csv(const Table& table, const std::filesystem::path& file);

}  // namespace quillbay
