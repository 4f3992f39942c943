#pragma once

#include <vector>

#include "tk/widgets.h"

namespace quillbay::gui {

/// Lines up the children of a frame from left to right, and goes on in a further row with those that do not fit.
/// The frame gets the height of its rows.
class FlowRow {
public:
    struct Item {
        tk::Widget widget;
        int space_before = 0;
        int space_after = 0;
        bool at_right_end = false;  ///< For the last item.
    };

    explicit FlowRow(tk::Frame frame);
    FlowRow(const FlowRow&) = delete;
    FlowRow& operator=(const FlowRow&) = delete;

    const tk::Frame& frame() const { return frame_; }
    void add(Item item);

private:
    void arrange() const;

    tk::Frame frame_;
    std::vector<Item> items_;
};

}  // namespace quillbay::gui
