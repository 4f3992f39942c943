#pragma once

#include "gui/flow_row.h"
#include "model/record_filter.h"
#include "tk/variable.h"

namespace quillbay::gui {

/// The row above the table: the keyword chip, the filters and the count of the records shown.
class Toolbar {
public:
    Toolbar(const tk::Frame& pane, const tk::Callback& on_filter_change);

    RecordFilter filter() const;

    /// Puts every filter back to its default, and reports that as a change.
    void reset_filters() const;

    void show_keyword(const OptionalText& keyword) const;
    void show_count(std::size_t shown, std::size_t total) const;

private:
    void add_check(std::string_view text, const tk::BooleanVar& variable, const tk::Callback& on_change);
    void add_list(std::string_view caption, const tk::StringVar& variable, const Texts& choices,
                  const tk::Callback& on_change);

    /// A caption, and the frame in which its control follows, so that the two stay in one row.
    tk::Frame add_group(std::string_view caption);

    tk::BooleanVar has_email_;
    tk::BooleanVar has_phone_;
    tk::BooleanVar has_website_;
    tk::BooleanVar unclaimed_only_;
    tk::StringVar rating_;
    tk::StringVar reviews_;
    tk::StringVar search_;

    FlowRow row_;
    tk::Label keyword_chip_;
    tk::Label count_;
};

}  // namespace quillbay::gui
