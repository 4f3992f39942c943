#include "gui/menu_bar.h"

#include "model/modes.h"

namespace quillbay::gui {
namespace {

constexpr std::string_view EXPORT_ENTRY = "Export...";
constexpr std::string_view START_ENTRY = "Start";
constexpr std::string_view STOP_ENTRY = "Stop";

tk::Menu add_menu(const tk::Menu& parent, std::string_view label) {
    tk::Menu menu(parent, {{"tearoff", false}});
    parent.add("cascade", {{"label", label}, {"menu", menu}});
    return menu;
}

void add_command(const tk::Menu& menu, std::string_view label, tk::Callback command, std::string_view keys = "") {
    menu.add("command", {{"label", label}, {"command", std::move(command)}, {"accelerator", keys}});
}

/// The key invokes the entry, so it does nothing while that is disabled.
void bind_key(const tk::Window& root, std::string_view key, const tk::Menu& menu, std::string_view entry) {
    root.bind_event(key, [root, menu, entry](const tk::Event&) {
        // A grab stops only the mouse: keys keep coming until the dialog that holds it has got the focus.
        if (!root.grab_holder()) menu.call({"invoke", entry});
        return tk::Propagation::Break;
    });
}

}  // namespace

MenuBar::MenuBar(const tk::Window& root, const tk::StringVar& mode_label, const Commands& commands)
    : bar_(root, {{"tearoff", false}}),
      file_menu_(add_menu(bar_, "File")),
      scrape_menu_(add_menu(bar_, "Scrape")),
      view_menu_(add_menu(bar_, "View")),
      help_menu_(add_menu(bar_, "Help")),
      bot_menu_(add_menu(help_menu_, "Select Bot Type")) {
    add_command(file_menu_, EXPORT_ENTRY, commands.export_data, "Ctrl+E");
    add_command(file_menu_, "Clear Results", commands.clear_results);
    file_menu_.add("separator");
    add_command(file_menu_, "Exit", [root] { root.destroy(); });

    add_command(scrape_menu_, START_ENTRY, commands.start, "F5");
    add_command(scrape_menu_, STOP_ENTRY, commands.stop, "Esc");

    add_command(view_menu_, "Reset Filters", commands.reset_filters);
    add_command(view_menu_, "Clear Activity Log", commands.clear_log);

    for (const auto mode : ALL_MODES) {
        const auto label = label_for_mode(mode);
        bot_menu_.add(
            "radiobutton",
            {{"label", label}, {"value", label}, {"variable", mode_label}, {"command", commands.mode_selected}});
    }
    add_command(help_menu_, "Customize Data Fields", commands.customize_fields);

    root.configure({{"menu", bar_}});
    bind_key(root, "<Control-e>", file_menu_, EXPORT_ENTRY);
    bind_key(root, "<Control-E>", file_menu_, EXPORT_ENTRY);
    bind_key(root, "<F5>", scrape_menu_, START_ENTRY);
    bind_key(root, "<Escape>", scrape_menu_, STOP_ENTRY);
}

void MenuBar::enable(const Availability& available) const {
    file_menu_.configure_entry(EXPORT_ENTRY, enabled_if(available.export_data));
    scrape_menu_.configure_entry(START_ENTRY, enabled_if(available.start));
    scrape_menu_.configure_entry(STOP_ENTRY, enabled_if(available.stop));
    for (const auto mode : ALL_MODES)
        bot_menu_.configure_entry(label_for_mode(mode), enabled_if(available.select_mode));
}

}  // namespace quillbay::gui
