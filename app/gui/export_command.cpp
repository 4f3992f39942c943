/*
 * Takes the records from the table to a file on disk: it asks for the destination, lets the
 * browser fetch photos if a photo column is exported, writes the file and reports the result. Each
 * step depends on the one before, and an empty list, a cancelled file box or a failed write ends
 * the run early. The destination has to be known before the photos are fetched, because their
 * folder is derived from it.
 */
#include "gui/export_command.h"

#include <fmt/format.h>

#include "base/guard.h"
#include "export/exporter.h"
#include "model/dedup_keys.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "tk/dialogs.h"

namespace quillbay::gui {
namespace {

namespace fs = std::filesystem;

// Maps has no prefix of its own and takes the general one at the end.
std::string_view file_prefix(Mode mode) {
    switch (mode) {
        case Mode::Local: return "quillbay_google_business";
        case Mode::LinkedIn: return "quillbay_linkedin_profiles";
        case Mode::Facebook: return "quillbay_facebook_pages";
        case Mode::Maps: break;
    }
    return "quillbay_results";
}

// The proposed name carries the local time down to the second, so that a later export is not
// offered the name of an earlier one.
std::optional<fs::path> ask_destination(const tk::Window& root, Mode mode) {
    const auto proposed = fmt::format("{}_{}.xlsx", file_prefix(mode), platform::format_local_time("%Y%m%d_%H%M%S"));
    const auto chosen = tk::ask_save_file(root, {{"title", "Export Scraped Listings"},
                                                 {"defaultextension", ".xlsx"},
                                                 {"initialfile", proposed},
                                                 {"filetypes",
                                                  {{"Excel Workbook (*.xlsx)", "*.xlsx"},
                                                   {"CSV (Comma delimited) (*.csv)", "*.csv"},
                                                   {"All Files (*.*)", "*.*"}}}});
    if (!chosen) return std::nullopt;
    // Tk gives paths with forward slashes; on Windows this turns them into backslashes, which the
    // success message then shows too.
    return platform::to_path(*chosen).make_preferred();
}

// With 120 records given and 112 rows written, the text starts "Saved 112 record(s) (8
// duplicate(s) removed)". The comparison also keeps the unsigned subtraction from wrapping.
std::string success_message(const ExportResult& result, std::size_t records_given) {
    auto count = fmt::format("Saved {} record(s)", result.rows_written);
    if (result.rows_written < records_given) {
        count += fmt::format(" ({} duplicate(s) removed)", records_given - result.rows_written);
    }
    const auto file = platform::to_utf8(result.file);
    // An iterator over an empty folder equals the end iterator. For a folder that does not exist
    // the constructor throws, hence the call through `guarded`.
    const bool has_photos =
        guarded([&] { return fs::directory_iterator(result.photos_dir) != fs::directory_iterator(); });
    if (!has_photos) return fmt::format("{} to:\n{}", count, file);
    return fmt::format("{}:\n\n• Spreadsheet:\n  {}\n\n• Photos Folder:\n  {}", count, file,
                       platform::to_utf8(result.photos_dir));
}

}  // namespace

void run_export(const tk::Window& root, BrowserLink& browser, Mode mode, const std::vector<Record*>& records,
                const Columns& columns, const tk::Callback& on_written) {
    if (records.empty()) return tk::show_info(root, "No data", "There is no data to export yet.");
    const auto destination = ask_destination(root, mode);
    if (!destination) return;
    root.update_idletasks();  // The window does not redraw again before the file is written.

    // Without a photo column the browser is not asked at all. The duplicates are dropped first, so
    // that no photos are fetched for rows that the file will not have.
    const bool prefetched =
        has_photo_column(columns) && browser.prefetch_photos(dedupe_for_export(records), photos_dir_for(*destination));
    ExportResult result;
    try {
        // The last argument is true when the browser was not asked or reported no success.
        result = export_records(records, *destination, columns, !prefetched);
    } catch (const std::exception& error) {
        return tk::show_error(root, "Export failed",
                              fmt::format("Could not save the export.\n\nCheck that the folder is writable and the "
                                          "file is not open in Excel.\n\nDetails: {}",
                                          error.what()));
    }
    on_written();
    // The count before duplicates were removed, from which the message works out how many were
    // dropped.
    tk::show_info(root, "Export complete", success_message(result, records.size()));
}

}  // namespace quillbay::gui
