// Tk's own modal boxes. Each handles events, but no posted functions, while it is open, and throws ApplicationClosed
// when the root window is destroyed meanwhile.
#pragma once

#include "tk/widget.h"

namespace quillbay::tk {

void show_info(const Widget& parent, std::string_view title, std::string_view message);
void show_warning(const Widget& parent, std::string_view title, std::string_view message);
void show_error(const Widget& parent, std::string_view title, std::string_view message);
bool ask_yes_no(const Widget& parent, std::string_view title, std::string_view message);
bool ask_ok_cancel(const Widget& parent, std::string_view title, std::string_view message);

/// The save dialog, with the options of tk_getSaveFile. Gives the chosen path, or none when it was cancelled.
OptionalText ask_save_file(const Widget& parent, const Options& options);

}  // namespace quillbay::tk
