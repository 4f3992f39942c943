/*
 * Writes a table as CSV in two passes. The first finds the columns with an empty cell, which must
 * be known before the first row goes out because it decides how whole numbers look; the second
 * formats and writes row by row.
 */
#include "export/csv_writer.h"

#include "base/numbers.h"
#include "base/overloaded.h"
#include "platform/files.h"

namespace quillbay {
namespace {

constexpr std::string_view PHONE_CHARACTERS = "0123456789().-/ \u00A0\u202F";

/// A phone number such as "+1 (217) 555-0100" begins like a formula, but can call nothing.
bool could_run_as_formula(std::string_view text) {
    // What is left after trimming decides: "+1 (217) 555-0100" leaves nothing and stays as it is,
    // while "-5+3" leaves "+" and is marked.
    if (text.starts_with('+') || text.starts_with('-')) return !trim(text.substr(1), PHONE_CHARACTERS).empty();
    return !text.empty() && contains("=@\t\r", text.substr(0, 1));
}

std::string text_field(std::string_view text) {
    // The mark goes in before the quotes, so it ends up inside them: =A,B becomes "'=A,B".
    auto field = (could_run_as_formula(text) ? "'" : "") + sanitize_utf8(text);
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    return '"' + replace_all(field, "\"", "\"\"") + '"';
}

std::string field(const CellValue& cell, bool column_has_gap) {
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](std::string_view text) { return text_field(text); },
                          [&](std::int64_t number) { return std::to_string(number) + (column_has_gap ? ".0" : ""); },
                          [](double number) { return format_real(number); },
                      },
                      cell);
}

bool has_gap(const Table& table, std::size_t column) {
    for (std::size_t row = 0; row < table.row_count(); ++row) {
        // Only a cell without a value is a gap; an empty text is not.
        if (std::holds_alternative<std::monostate>(table.cell(row, column))) return true;
    }
    return false;
}

}  // namespace

void write_csv(const Table& table, const std::filesystem::path& file) {
    std::vector<bool> gaps(table.column_count());
    for (std::size_t column = 0; column < gaps.size(); ++column) gaps[column] = has_gap(table, column);

    platform::OutputFile output(file);
    Texts fields(table.column_count());
    for (std::size_t row = 0; row < table.row_count(); ++row) {
        for (std::size_t column = 0; column < fields.size(); ++column) {
            fields[column] = field(table.cell(row, column), gaps[column]);
        }
        output.write(join(fields, ",") + "\r\n");
    }
    output.close();
}

}  // namespace quillbay
