#pragma once

#include "gui/help/background_jobs.h"
#include "tk/widgets.h"

namespace quillbay::gui {

/// Opens the form "Send Feedback" and returns at once. It starts at the mode that the label names, or else at "Other".
/// A report travels in `jobs`, which must outlive the form; it still goes out when the form is closed meanwhile.
void show_feedback_dialog(const tk::Window& parent, BackgroundJobs& jobs, std::string_view current_mode_label = "");

}  // namespace quillbay::gui
