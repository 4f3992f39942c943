#pragma once

#include "fixtures/tk_test.h"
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

    /// The widgets of this Tk class below `parent`, in the order in which they were made.
    static std::vector<tk::Window> find_all(const tk::Widget& parent, std::string_view tk_class) {
        std::vector<tk::Window> found;
        for (const auto& name : parent.run_for_list({"winfo", "children", parent})) {
            const tk::Window child(parent.interpreter(), name);
            if (parent.run({"winfo", "class", child}) == tk_class) found.push_back(child);
            std::ranges::copy(find_all(child, tk_class), std::back_inserter(found));
        }
        return found;
    }

    static Texts texts_of(const tk::Widget& parent, std::string_view tk_class) {
        Texts texts;
        for (const auto& widget : find_all(parent, tk_class)) texts.push_back(widget.cget("text"));
        return texts;
    }

    static void click(const tk::Window& window, std::string_view text) {
        for (const auto& button : find_all(window, "TButton")) {
            if (button.cget("text") == text) return static_cast<void>(button.call({"invoke"}));
        }
        ADD_FAILURE() << "No button " << text;
    }

    /// Chooses an entry of the menu, and gives the window that then holds the grab.
    tk::Window open(std::string_view entry) const {
        menu.call({"invoke", entry});
        root.run({"update"});
        return {root.interpreter(), root.run({"grab", "current"})};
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
