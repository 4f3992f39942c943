/*
 * Shows the two help texts as tabs of a notebook, each in a scrollable text widget of its own.
 * `add_text_page` builds one tab from a title and a marked text, so a further page takes one more
 * call.
 */
#include "gui/help/guide_dialog.h"

#include "gui/help/guide_texts.h"
#include "gui/help/help_window.h"
#include "gui/look.h"
#include "gui/marked_text.h"

namespace quillbay::gui {
namespace {

void add_text_page(const tk::ttk::Notebook& notebook, std::string_view tab, std::string_view content) {
    const tk::ttk::Frame page(notebook, {{"padding", 4}});
    // The page is a child of the notebook and is handed to its `add` command, which manages it as
    // a tab, so it is not packed.
    notebook.call({"add", page}, {{"text", tab}});

    const tk::ttk::Scrollbar scrollbar(page, {{"orient", "vertical"}});
    // The disabled state keeps the user from editing the text, and the arrow replaces the cursor
    // that would suggest typing.
    const tk::Text text(page, {{"wrap", "word"},
                               {"font", font(9)},
                               {"fg", "#1E293B"},
                               {"bg", WHITE},
                               {"relief", "flat"},
                               {"borderwidth", 0},
                               {"padx", 8},
                               {"pady", 8},
                               {"cursor", "arrow"},
                               {"state", "disabled"}});
    // Packed before the text, so that a narrow window takes the space from the text and not from
    // the scrollbar.
    scrollbar.attach(text).pack({{"side", "right"}, {"fill", "y"}});
    text.pack({{"side", "left"}, {"fill", "both"}, {"expand", true}});
    // Without these settings a passage tagged with WARN_TAG would look like the rest of the text.
    text.configure_tag(WARN_TAG, {{"font", bold_font(9)}, {"background", "#FEF3C7"}, {"foreground", "#92400E"}});
    show_marked_text(text, content);
}

}  // namespace

void show_guide_dialog(const tk::Window& parent) {
    const auto window = create_help_window(parent, "How To Use");
    window.wm("geometry", {"560x520"});
    window.wm("minsize", {480, 400});

    const auto outer = add_outer_frame(window, 16);
    // The button row is added before the notebook, which expands into the remaining space, so the
    // button stays visible when the window is made small.
    closing_button(add_bottom_row(outer, 12), "Close", window).pack({{"side", "right"}});
    add_heading(outer, "How To Use — Quillbay Lite", 14);
    const auto notebook = tk::ttk::Notebook(outer).pack({{"fill", "both"}, {"expand", true}});
    add_text_page(notebook, "User Guide", USER_GUIDE_TEXT);
    add_text_page(notebook, "Disclaimer", DISCLAIMER_TEXT);
    present_help_window(window);
}

}  // namespace quillbay::gui
