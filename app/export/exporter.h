// Writes records to an Excel or CSV file, and their photos to a folder beside it.
#pragma once

#include <filesystem>
#include <vector>

#include "model/columns.h"

namespace quillbay {

struct ExportResult {
    std::filesystem::path file;
    std::filesystem::path photos_dir;  ///< It need not exist.
    std::size_t rows_written = 0;      ///< Without the header row and the duplicates.
};

/// "leads_photos" beside "leads.xlsx".
std::filesystem::path photos_dir_for(const std::filesystem::path& destination);

/// Whether an export of these columns comes with photos.
bool has_photo_column(const Columns& columns);

/// Writes the records without their duplicates: as CSV when the destination's suffix is ".csv" in any letter case, and
/// otherwise as a workbook. Missing folders are created.
///
/// With `download_images` and a photo column it first downloads the photos, which changes the records' saved image
/// names and statuses and never fails the export. Any other failure throws, and leaves an older file whole.
ExportResult export_records(const std::vector<Record*>& records, const std::filesystem::path& destination,
                            const Columns& column_order, bool download_images = true);

}  // namespace quillbay
