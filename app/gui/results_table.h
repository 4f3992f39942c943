#pragma once

#include "model/columns.h"
#include "tk/widgets.h"

namespace quillbay::gui {

/// The table of records with its scroll bars. A double-click on a heading resets the widths of all columns.
class ResultsTable {
public:
    explicit ResultsTable(const tk::Frame& pane);
    ResultsTable(const ResultsTable&) = delete;
    ResultsTable& operator=(const ResultsTable&) = delete;

    /// Also resets the widths. The rows must be shown anew afterwards.
    void set_columns(Columns columns);

    /// Replaces all rows.
    void show(const std::vector<Record*>& records) const;

private:
    void reset_column_widths() const;

    tk::Frame frame_;
    tk::ttk::Treeview tree_;
    Columns columns_;
};

}  // namespace quillbay::gui
