/*
 * Builds a small window with the product's name, its version and a Close button, stacked from top
 * to bottom in one outer frame. The window is presented last, when its size and contents are set.
 */
#include "gui/help/about_dialog.h"

#include "gui/help/help_window.h"
#include "model/version.h"

namespace quillbay::gui {

void show_about_dialog(const tk::Window& parent) {
    const auto window = create_help_window(parent, "About Quillbay Lite");
    window.wm("geometry", {"480x440"});
    // Bars the user from resizing in width and in height, as the contents are laid out for this
    // one size.
    window.wm("resizable", {false, false});

    const auto outer = add_outer_frame(window, 20);
    const auto header = tk::ttk::Frame(outer, {}).pack({{"fill", "x"}, {"pady", {0, 15}}});
    add_heading(header, PRODUCT_NAME, 16);
    quiet_label(header, "Version " + get_app_version()).pack({{"anchor", "w"}, {"pady", {2, 4}}});
    tk::ttk::Separator(outer, {{"orient", "horizontal"}}).pack({{"fill", "x"}, {"pady", {0, 15}}});
    const auto buttons = tk::ttk::Frame(outer, {}).pack({{"fill", "x"}});
    closing_button(buttons, "Close", window).pack({{"side", "right"}});
    present_help_window(window);
}

}  // namespace quillbay::gui
