/*
 * Fills the Help menu and owns what its commands need beyond a single click: the update notices
 * and the background jobs that carry feedback reports. Two of the commands hold `this`, so the
 * object has to live as long as the menu can be used.
 */
#include "gui/help/help_menu.h"

#include "gui/help/about_dialog.h"
#include "gui/help/feedback_dialog.h"
#include "gui/help/guide_dialog.h"

namespace quillbay::gui {

HelpMenu::HelpMenu(const tk::Window& root, const tk::Menu& menu, const tk::StringVar& mode_label,
                   UpdateNotices::Log log)
    : updates_(root, menu, std::move(log)), submissions_(root) {
    const auto add = [&](std::string_view label, tk::Callback command) {
        menu.add("command", {{"label", label}, {"command", std::move(command)}});
    };
    add("Check for updates...", [this] { updates_.check_for_updates(); });
    // The label is read at the click and not when the menu is built, so the form starts at the
    // mode selected at that moment.
    add("Send feedback...", [this, root, mode_label] { show_feedback_dialog(root, submissions_, mode_label.get()); });
    add("How To Use", [root] { show_guide_dialog(root); });
    add("About Quillbay Lite", [root] { show_about_dialog(root); });
}

}  // namespace quillbay::gui
