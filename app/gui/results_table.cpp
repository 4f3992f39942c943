#include "gui/results_table.h"

#include "gui/look.h"

namespace quillbay::gui {

ResultsTable::ResultsTable(const tk::Frame& pane)
    : frame_(pane, {{"bg", SURFACE}}), tree_(frame_, {{"show", "headings"}, {"style", "Finch.Treeview"}}) {
    frame_.pack({{"fill", "both"}, {"expand", true}, {"padx", 16}, {"pady", {0, 8}}});
    frame_.grid_row(0, {{"weight", 1}});
    frame_.grid_column(0, {{"weight", 1}});
    tree_.grid({{"row", 0}, {"column", 0}, {"sticky", "nsew"}});
    tk::ttk::Scrollbar(frame_, {{"orient", "vertical"}, {"style", "Finch.Vertical.TScrollbar"}})
        .attach(tree_)
        .grid({{"row", 0}, {"column", 1}, {"sticky", "ns"}});
    tk::ttk::Scrollbar(frame_, {{"orient", "horizontal"}, {"style", "Finch.Horizontal.TScrollbar"}})
        .attach(tree_)
        .grid({{"row", 1}, {"column", 0}, {"sticky", "ew"}});

    tree_.bind_event("<Double-Button-1>", [this](const tk::Event& click) {
        if (tree_.call({"identify", "region", click.x, click.y}) != "heading") return tk::Propagation::Continue;
        reset_column_widths();
        return tk::Propagation::Break;
    });
}

void ResultsTable::set_columns(Columns columns) {
    columns_ = std::move(columns);
    Texts headers;
    for (const auto& column : columns_) headers.emplace_back(column.header);
    tree_.configure({{"columns", headers}});
    for (const auto& header : headers) tree_.call({"heading", header}, {{"text", header}});
    reset_column_widths();
}

void ResultsTable::show(const std::vector<Record*>& records) const {
    tree_.clear();
    for (const Record* record : records) {
        tk::Value::List cells;
        cells.reserve(columns_.size());
        for (const auto& column : columns_) cells.emplace_back(cell_text(column.read(*record)));
        tree_.append_row(std::move(cells));
    }
}

void ResultsTable::reset_column_widths() const {
    tree_.call({"column", "#0"}, {{"width", 0}, {"minwidth", 0}, {"stretch", false}});
    for (const auto& column : columns_) {
        tree_.call({"column", column.header}, {{"width", 120}, {"minwidth", 40}, {"stretch", false}, {"anchor", "w"}});
    }
}

}  // namespace quillbay::gui
