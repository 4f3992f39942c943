// What the windows of the Help menu share. They are made of themed widgets in the theme's default styles.
#pragma once

#include "tk/widgets.h"

namespace quillbay::gui {

/// An empty window that stays above `parent`.
tk::Toplevel create_help_window(const tk::Window& parent, std::string_view title);

/// Gives the finished window the input and the keyboard focus. Nobody waits for it.
void present_help_window(const tk::Window& window);

/// The padded frame that fills the window.
tk::ttk::Frame add_outer_frame(const tk::Window& window, int padding);

/// A row for buttons along the frame's lower edge. Added first, it is the last to give way when the window shrinks.
tk::ttk::Frame add_bottom_row(const tk::Widget& frame, int space_above);

void add_heading(const tk::Widget& frame, std::string_view text, int size);

/// A label in small grey type, still to be packed.
tk::ttk::Label quiet_label(const tk::Widget& frame, std::string_view text);

/// A button that destroys `window`, still to be packed.
tk::ttk::Button closing_button(const tk::Widget& row, std::string_view text, const tk::Window& window);

/// Text from the web service, cut off with "…" where it would push a window's buttons off the screen.
std::string abridged(std::string_view text, std::size_t max_lines = 20, std::size_t max_length = 1500);

}  // namespace quillbay::gui
