#pragma once

#include <vector>

#include "model/columns.h"

namespace quillbay {

/// The cells of an export file, whatever its format. It points to the records, which are all of one kind.
class Table {
public:
    /// Leaves out the columns that this kind of record does not have.
    Table(std::vector<Record*> records, const Columns& column_order);

    /// The header row and one for each record.
    std::size_t row_count() const { return records_.size() + 1; }
    std::size_t column_count() const { return columns_.size(); }

    /// Row 0 holds the headers. The column "id" holds the row's number, not the record's own id.
    CellValue cell(std::size_t row, std::size_t column) const;

private:
    std::vector<Record*> records_;
    Columns columns_;
};

}  // namespace quillbay
