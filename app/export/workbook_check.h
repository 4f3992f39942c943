#pragma once

#include <filesystem>

namespace quillbay {

/// Reads back a workbook that libxlsxwriter has written, and tells whether each of its parts is there to its end and
/// the sheet has `cell_count` cells. The library assembles the parts in temporary files and overlooks a failed write
/// to those, so that a full disk can give a sound archive of truncated parts.
bool is_whole_workbook(const std::filesystem::path& file, std::size_t cell_count);

}  // namespace quillbay
