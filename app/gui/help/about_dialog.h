#pragma once

#include "tk/widgets.h"

namespace quillbay::gui {

/// Opens the window with the product's name and version, and returns at once.
void show_about_dialog(const tk::Window& parent);

}  // namespace quillbay::gui
