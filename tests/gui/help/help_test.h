#pragma once

#include "fixtures/window_test.h"
#include "gui/help/help_menu.h"
#include "gui/look.h"

namespace quillbay::test {

/// A root window with the Help menu's own entries.
class HelpTest : public TkTest {
protected:
    HelpTest() {
        gui::choose_font_family(root);
        gui::apply_theme(root);
        root.run({"update"});
    }

    /// Chooses an entry of the menu, and gives the window that then holds the grab.
    tk::Window open(std::string_view entry) const {
        menu.call({"invoke", entry});
        root.run({"update"});
        return root.grab_holder().value();
    }

    /// Waits for a message box, and gives it as "icon|title|message".
    std::string next_box() {
        pump_until([this] {
            for (auto& box : take_boxes()) boxes_.push_back(box["icon"] + '|' + box["title"] + '|' + box["message"]);
            return !boxes_.empty();
        });
        if (boxes_.empty()) return "";
        auto box = boxes_.front();
        boxes_.erase(boxes_.begin());
        return box;
    }

    tk::Menu menu{root, {{"tearoff", false}}};
    tk::StringVar mode_label{root, "Maps"};
    std::optional<gui::HelpMenu> help{std::in_place, root, menu, mode_label, [](const std::string&) {}};

private:
    Texts boxes_;
};

}  // namespace quillbay::test
