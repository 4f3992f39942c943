#pragma once

#include "engine/run_options.h"
#include "tk/widgets.h"

namespace quillbay::gui {

/// Asks what a run of the mode needs to know from the user, one dialog after the other. Gives options with the mode
/// and the answers, or none as soon as a dialog is cancelled.
std::optional<RunOptions> ask_run_options(const tk::Window& parent, Mode mode);

}  // namespace quillbay::gui
