// One table for each kind of record ties a field to its export header and its label. The results table, the field
// selection and the exporter all read it, so a new field needs a member in records.h and a line in columns.cpp.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "model/modes.h"
#include "model/records.h"

namespace quillbay {

/// A field's value. The text points into the record.
using CellValue = std::variant<std::monostate, std::string_view, std::int64_t, double>;

/// The value as the table shows it: a real number always with its decimal point, and no value as the empty text.
std::string cell_text(const CellValue& value);

struct Column {
    std::string_view header;  ///< Unique within a mode. It names the column in files, the table and the selection.
    std::string_view label;   ///< What the field selection shows.

    /// Gives std::monostate for a field that is not set, and for a record of another kind.
    CellValue (*read)(const Record&);
};

using Columns = std::vector<Column>;

/// Every column of the mode, in export order.
std::span<const Column> all_columns(Mode mode);

/// Whether the mode shows the record. Maps and Google Business show the same places.
bool belongs_to_mode(const Record& record, Mode mode);

}  // namespace quillbay
