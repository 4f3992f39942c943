#pragma once

#include "gui/help/update_notices.h"
#include "tk/variable.h"

namespace quillbay::gui {

/// The Help menu's entries for updates, feedback, the guide and About, and the requests that they start. Destroying it
/// cancels those, so that leaving the program never waits for the network.
class HelpMenu {
public:
    /// Appends the entries to `menu`. The feedback form starts at the mode that `mode_label` names when it opens.
    HelpMenu(const tk::Window& root, const tk::Menu& menu, const tk::StringVar& mode_label, UpdateNotices::Log log);

    void begin_silent_update_check() { updates_.begin_silent_update_check(); }

private:
    UpdateNotices updates_;
    BackgroundJobs submissions_;
};

}  // namespace quillbay::gui
