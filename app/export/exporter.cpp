/*
 * Exports records to one spreadsheet, with their photos in a folder beside it. Duplicates go
 * first, so their photos are not fetched; the photos come before the table, because downloading
 * sets the file names and statuses in the records that the table is built from.
 */
#include "export/exporter.h"

#include "enrichment/image_downloader.h"
#include "export/csv_writer.h"
#include "export/excel_writer.h"
#include "model/dedup_keys.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace quillbay {

namespace fs = std::filesystem;

fs::path photos_dir_for(const fs::path& destination) {
    // "out/leads.csv" gives "out/leads_photos".
    return destination.parent_path() / destination.stem().concat("_photos");
}

bool has_photo_column(const Columns& columns) {
    return std::ranges::any_of(columns, [](const Column& column) {
        return is_one_of(column.header, {"Top_Image_URL", "Picture"});
    });
}

ExportResult export_records(const std::vector<Record*>& records, const fs::path& destination,
                            const Columns& column_order, bool download_images) {
    if (destination.has_parent_path()) fs::create_directories(destination.parent_path());
    const auto photos_dir = photos_dir_for(destination);
    const auto rows = dedupe_for_export(records);
    if (download_images && has_photo_column(column_order)) download_photos_sync(rows, photos_dir);

    const bool as_csv = to_lower(platform::to_utf8(destination.extension())) == ".csv";
    // Any extension other than .csv, in whatever letter case, gives a workbook.
    const auto write = as_csv ? write_csv : write_excel;
    // The writers get the pending path, and commit is reached only if they did not throw.
    platform::PendingFile pending(destination);
    write(Table(rows, column_order), pending.path());
    pending.commit();
    return {destination, photos_dir, rows.size()};
}

}  // namespace quillbay
