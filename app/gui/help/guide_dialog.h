#pragma once

#include "tk/widgets.h"

namespace quillbay::gui {

/// Opens the window "How To Use", with the user guide and the disclaimer, and returns at once.
void show_guide_dialog(const tk::Window& parent);

}  // namespace quillbay::gui
