#pragma once

#include <filesystem>

#include "export/table.h"

namespace quillbay {

/// A workbook with the one sheet "Sheet1", whose header row is bold and frozen. Every text is a text cell; it loses
/// only the characters that a worksheet cannot hold, and whatever exceeds a cell's 32,767.
/// Returns only when the file has been read back whole.
void write_excel(const Table& table, const std::filesystem::path& file);

}  // namespace quillbay
