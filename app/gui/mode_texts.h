// What the main window tells the user about each mode.
#pragma once

#include <string_view>

#include "base/text.h"
#include "model/modes.h"

namespace quillbay::gui {

/// The instructions in the rail, as a marked text.
std::string rail_tips_for_mode(Mode mode);

/// The lines that are logged when the user switches to the mode.
Texts switch_notes_for_mode(Mode mode);

}  // namespace quillbay::gui
