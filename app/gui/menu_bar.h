#pragma once

#include "gui/commands.h"
#include "tk/variable.h"
#include "tk/widgets.h"

namespace quillbay::gui {

/// The main window's menus, and the keys that stand for their entries.
class MenuBar {
public:
    MenuBar(const tk::Window& root, const tk::StringVar& mode_label, const Commands& commands);

    void enable(const Availability& available) const;

    /// For HelpMenu to complete.
    const tk::Menu& help_menu() const { return help_menu_; }

private:
    tk::Menu bar_;
    tk::Menu file_menu_;
    tk::Menu scrape_menu_;
    tk::Menu view_menu_;
    tk::Menu help_menu_;
    tk::Menu bot_menu_;
};

}  // namespace quillbay::gui
