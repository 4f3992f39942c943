/*
 * Lays out widgets in rows with Tk's `place`, and does so anew whenever the frame or one of the
 * items changes its size. The callbacks hold `this`, so the object must stay where it is while the
 * widgets live.
 */
#include "gui/flow_row.h"

namespace quillbay::gui {
namespace {

constexpr int ROW_GAP = 4;

}  // namespace

FlowRow::FlowRow(tk::Frame frame) : frame_(std::move(frame)) {
    frame_.bind("<Configure>", [this] { arrange(); });
}

void FlowRow::add(Item item) {
    // A placed widget is resized to what it asks for, so this also tells of a label's new text.
    item.widget.bind("<Configure>", [this] { arrange(); });
    items_.push_back(std::move(item));
}

void FlowRow::arrange() const {
    const int width = frame_.winfo("width");
    int row_height = 0;
    // Every row gets the height of the tallest item, whichever row that item is in.
    for (const auto& item : items_) row_height = std::max(row_height, item.widget.winfo("reqheight"));

    int used = 0;
    int top = 0;
    for (const auto& item : items_) {
        const int item_width = item.widget.winfo("reqwidth");
        int left = used + item.space_before;
        // With a width of 300, 250 used, a space of 10 and an item of 60, the sum is 320, so the
        // item starts a new row at 0 and loses its space. The test of `used` keeps a too wide
        // first item in the top row.
        if (used > 0 && left + item_width > width) {
            left = 0;
            top += row_height + ROW_GAP;
        }
        if (item.at_right_end) left = width - item_width;
        // The anchor "w" puts the middle of the item's left edge at the point, which centres it in
        // the row.
        frame_.run({"place", item.widget}, {{"x", left}, {"y", top + row_height / 2}, {"anchor", "w"}});
        used = left + item_width + item.space_after;
    }
    // `place` does not size the parent, so the height is set here. This fires <Configure> again,
    // but the layout depends on the width alone and settles at the same height.
    frame_.configure({{"height", top + row_height}});
}

}  // namespace quillbay::gui
