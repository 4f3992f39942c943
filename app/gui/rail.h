#pragma once

#include "gui/commands.h"
#include "model/modes.h"
#include "tk/variable.h"
#include "tk/widgets.h"

namespace quillbay::gui {

/// The dark strip on the left of the main window: the mode list, the command buttons and the instructions.
class Rail {
public:
    Rail(const tk::Window& root, const tk::StringVar& mode_label, const Commands& commands);

    void enable(const Availability& available) const;
    void show_tips(Mode mode) const;

private:
    tk::Frame frame_;
    tk::ttk::Combobox mode_combo_;
    tk::Button start_button_;
    tk::Button stop_button_;
    tk::Button clear_button_;
    tk::Button export_button_;
    tk::Text tips_;
};

}  // namespace quillbay::gui
