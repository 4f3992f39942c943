#pragma once

#include "model/records.h"
#include "tk/widgets.h"

namespace quillbay::gui {

/// The read-only pane under the table, in which the window and its runs say what they do.
class ActivityLog {
public:
    explicit ActivityLog(const tk::Frame& pane);

    /// Appends an entry, which may span lines, and scrolls to it. One that speaks of an error or of something
    /// complete stands out.
    void add(std::string_view entry) const;

    /// Appends the summary of a record that is the `number`th in the window.
    void add_record(const Record& record, std::size_t number) const;

    void clear() const { text_.clear(); }

private:
    tk::Text text_;
};

}  // namespace quillbay::gui
