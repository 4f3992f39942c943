#include "gui/help/help_window.h"

#include "base/lists.h"
#include "gui/look.h"

namespace quillbay::gui {

tk::Toplevel create_help_window(const tk::Window& parent, std::string_view title) {
    tk::Toplevel window(parent);
    window.wm("title", {title});
    window.wm("transient", {parent});
    return window;
}

void present_help_window(const tk::Window& window) {
    window.grab();
    window.force_focus();
}

tk::ttk::Frame add_outer_frame(const tk::Window& window, int padding) {
    return tk::ttk::Frame(window, {{"padding", padding}}).pack({{"fill", "both"}, {"expand", true}});
}

tk::ttk::Frame add_bottom_row(const tk::Widget& frame, int space_above) {
    return tk::ttk::Frame(frame).pack({{"side", "bottom"}, {"fill", "x"}, {"pady", {space_above, 0}}});
}

void add_heading(const tk::Widget& frame, std::string_view text, int size) {
    tk::ttk::Label(frame, {{"text", text}, {"font", bold_font(size)}, {"foreground", INK}}).pack({{"anchor", "w"}});
}

tk::ttk::Label quiet_label(const tk::Widget& frame, std::string_view text) {
    return tk::ttk::Label(frame, {{"text", text}, {"font", font(9)}, {"foreground", "#64748B"}});
}

tk::ttk::Button closing_button(const tk::Widget& row, std::string_view text, const tk::Window& window) {
    return tk::ttk::Button(row, {{"text", text}, {"command", [window] { window.destroy(); }}});
}

std::string abridged(std::string_view text, std::size_t max_lines, std::size_t max_length) {
    const auto kept = join(first_n(split(text_prefix(text, max_length), "\n"), max_lines), "\n");
    return kept.size() < text.size() ? kept + "…" : kept;
}

}  // namespace quillbay::gui
