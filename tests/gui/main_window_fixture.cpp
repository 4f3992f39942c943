#include "gui/main_window_fixture.h"

namespace quillbay::test {

void ScriptedBrowser::start_run(RunOptions options, std::shared_ptr<EventQueue> queue,
                                std::shared_ptr<const StopFlag> flag) {
    runs.push_back(std::move(options));
    events = std::move(queue);
    stop_flag = std::move(flag);
}

void ScriptedBrowser::navigate(Mode mode, std::function<void(OptionalText)> on_done) {
    navigations.push_back(mode);
    finish_navigation = std::move(on_done);
}

bool ScriptedBrowser::prefetch_photos(const std::vector<Record*>& records, const std::filesystem::path& folder) {
    if (!on_prefetch) return false;
    on_prefetch(records, folder);
    return true;
}

MainWindowTest::MainWindowTest() {
    root.run({"update"});
}

void MainWindowTest::send(std::vector<ScrapeEvent> events) {
    for (auto& event : events) browser.events->put(std::move(event));
    // Timers fire in their order, and the window's poll is due before this one.
    const tk::BooleanVar polled(root);
    root.after(151ms, [polled] { polled.set(true); });
    root.run({"vwait", polled});
}

Texts MainWindowTest::finish_run(const std::string& summary_title) {
    Texts summary;
    expect_dialog(summary_title, [&](const tk::Window& dialog) {
        summary = texts_in(dialog);
        click(dialog, "OK");
    });
    send({DoneEvent()});
    return summary;
}

void MainWindowTest::collect(const std::vector<Record>& records) {
    click(root, "Start");
    for (const auto& record : records) browser.events->put(ListingEvent{record});
    finish_run();
}

void MainWindowTest::pick(std::size_t list, std::string_view entry) {
    const auto combobox = widgets_of_class(root, "TCombobox").at(list);
    EXPECT_THAT(combobox.call_for_list({"cget", "-values"}), testing::Contains(entry));
    combobox.call({"set", entry});
    root.run({"event", "generate", combobox, "<<ComboboxSelected>>"});
}

void MainWindowTest::switch_mode(std::string_view label) {
    pick(0, label);
    browser.finish_navigation(std::nullopt);
    root.run({"update"});
}

tk::Widget MainWindowTest::menu(const Texts& labels) const {
    tk::Widget found(root.interpreter(), root.cget("menu"));
    for (const auto& label : labels) found = {root.interpreter(), found.call({"entrycget", label, "-menu"})};
    return found;
}

Texts MainWindowTest::enabled() const {
    Texts names;
    const auto check = [&](const std::string& name, const tk::Widget& control, const Texts& path, const char* entry) {
        const bool is_enabled = control.cget("state") != "disabled";
        EXPECT_EQ(menu(path).call({"entrycget", entry, "-state"}) != "disabled", is_enabled) << name;
        if (is_enabled) names.push_back(name);
    };
    check("Start", widget_with_text(root, "Start"), {"Scrape"}, "Start");
    check("Stop", widget_with_text(root, "Stop"), {"Scrape"}, "Stop");
    check("Export", widget_with_text(root, "Export"), {"File"}, "Export...");
    check("Mode", widgets_of_class(root, "TCombobox").at(0), {"Help", "Select Bot Type"}, "Facebook Pages");
    return names;
}

Texts MainWindowTest::headings() const {
    const auto tree = table();
    Texts texts;
    for (const auto& id : tree.call_for_list({"cget", "-columns"}))
        texts.push_back(tree.call({"heading", id, "-text"}));
    return texts;
}

Texts MainWindowTest::column(std::string_view header) const {
    const auto tree = table();
    Texts cells;
    for (const auto& row : tree.call_for_list({"children", ""})) cells.push_back(tree.call({"set", row, header}));
    return cells;
}

}  // namespace quillbay::test
