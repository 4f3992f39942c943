// Instruction texts hold their warnings between « and ».
#pragma once

#include "tk/widgets.h"

namespace quillbay::gui {

/// The tag of a warning. Each text widget gives it a look of its own.
inline constexpr std::string_view WARN_TAG = "warn";

/// Replaces the widget's contents, also while it is read-only. Each pair of markers is dropped, and what lies between
/// them gets WARN_TAG. A marker without its partner is shown as it stands.
void show_marked_text(const tk::Text& widget, std::string_view text);

}  // namespace quillbay::gui
