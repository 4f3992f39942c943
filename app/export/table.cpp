/*
 * Presents the records as a grid that is computed on request. The constructor settles the columns
 * once, in the caller's order, and cell() then reads each value from the record it points to, so
 * the records must outlive the table.
 */
#include "export/table.h"

namespace quillbay {
namespace {

/// Without a record there is nothing but the row number.
std::span<const Column> columns_of_kind(const std::vector<Record*>& records) {
    for (const auto mode : ALL_MODES) {
        if (!records.empty() && belongs_to_mode(*records.front(), mode)) return all_columns(mode);
    }
    return all_columns(Mode::Maps).first(1);
}

}  // namespace

Table::Table(std::vector<Record*> records, const Columns& column_order) : records_(std::move(records)) {
    const auto available = columns_of_kind(records_);
    for (const auto& column : column_order) {
        const auto found = std::ranges::find(available, column.header, &Column::header);
        if (found != available.end()) columns_.push_back(*found);
    }
}

CellValue Table::cell(std::size_t row, std::size_t column) const {
    const auto& source = columns_[column];
    if (row == 0) return source.header;
    if (source.header == "id") return static_cast<std::int64_t>(row);
    // Row 1 is records_[0]; row 0 has returned above, so the subtraction cannot wrap.
    return source.read(*records_[row - 1]);
}

}  // namespace quillbay
