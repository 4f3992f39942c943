/*
 * Writes a table to a workbook through libxlsxwriter, then compares the finished file with the
 * number of cells that went in. Library results pass through check or required, which turn
 * failures into exceptions. The count is only right if write_cell says truthfully whether a cell
 * was made.
 */
#include "export/excel_writer.h"

#include <xlsxwriter.h>

#include <memory>
#include <stdexcept>

#include "base/overloaded.h"
#include "export/workbook_check.h"
#include "export/worksheet_text.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace quillbay {
namespace {

void check(lxw_error result) {
    if (result != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(result));
}

/// The library gives a null pointer when it lacks memory or a temporary file.
template <class Part>
Part* required(Part* part) {
    if (!part) check(LXW_ERROR_CREATING_TMPFILE);
    return part;
}

/// Tells whether the value made a cell.
bool write_cell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const CellValue& value, lxw_format* format) {
    return std::visit(Overloaded{
                          [](std::monostate) { return false; },
                          [&](std::string_view text) {
                              const auto stored = worksheet_text(text);
                              // Cleaning can leave nothing of a text. The library makes no cell
                              // for an empty string without a format, yet reports success, so
                              // counting it would make a good file look incomplete.
                              if (stored.empty()) return false;
                              check(worksheet_write_string(sheet, row, column, stored.c_str(), format));
                              return true;
                          },
                          [&](auto number) {
                              // Whole numbers become doubles too, so beyond 2^53 they may be
                              // rounded.
                              check(worksheet_write_number(sheet, row, column, static_cast<double>(number), format));
                              return true;
                          },
                      },
                      value);
}

/// Gives the number of cells written.
std::size_t write_sheet(lxw_workbook* workbook, const Table& table) {
    auto* sheet = required(workbook_add_worksheet(workbook, "Sheet1"));
    auto* bold = required(workbook_add_format(workbook));
    format_set_bold(bold);
    worksheet_freeze_panes(sheet, 1, 0);

    std::size_t cells = 0;
    // Rows must be written from top to bottom: in constant-memory mode the library flushes a row
    // when a later one begins and cannot go back to it.
    for (lxw_row_t row = 0; row < table.row_count(); ++row) {
        for (std::size_t column = 0; column < table.column_count(); ++column) {
            auto* format = row == 0 ? bold : nullptr;
            if (write_cell(sheet, row, static_cast<lxw_col_t>(column), table.cell(row, column), format)) ++cells;
        }
    }
    return cells;
}

}  // namespace

void write_excel(const Table& table, const std::filesystem::path& file) {
    // The library opens the file last of all, and would not say why it cannot.
    platform::OutputFile(file).close();

    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    // If writing the sheet throws, the deleter closes the workbook and frees it.
    std::unique_ptr<lxw_workbook, decltype(&workbook_close)> workbook(
        required(workbook_new_opt(platform::to_utf8(file).c_str(), &options)), workbook_close);
    const auto cells = write_sheet(workbook.get(), table);
    // Released first, so that it is closed just once and the result of closing is checked instead
    // of lost in the deleter.
    check(workbook_close(workbook.release()));

    if (!is_whole_workbook(file, cells)) {
        throw std::runtime_error(
            "The workbook came out incomplete. Its disk, or the one that holds temporary files, may be full.");
    }
}

}  // namespace quillbay
