#pragma once

#include "fixtures/window_test.h"
#include "gui/scraper_gui.h"

namespace quillbay::test {

/// Notes what the window asks for. The test plays the run and the navigation itself.
struct ScriptedBrowser : gui::BrowserLink {
    void start_run(RunOptions options, std::shared_ptr<EventQueue> queue,
                   std::shared_ptr<const StopFlag> flag) override;
    void navigate(Mode mode, std::function<void(OptionalText)> on_done) override;
    bool prefetch_photos(const std::vector<Record*>& records, const std::filesystem::path& folder) override;

    std::vector<RunOptions> runs;
    std::shared_ptr<EventQueue> events;
    std::shared_ptr<const StopFlag> stop_flag;

    std::vector<Mode> navigations;
    std::function<void(OptionalText)> finish_navigation;

    /// Without one the prefetch fails.
    std::function<void(const std::vector<Record*>&, const std::filesystem::path&)> on_prefetch;
};

/// The main window in Maps mode, without a browser.
class MainWindowTest : public WindowTest {
protected:
    MainWindowTest();

    /// Hands events to the window as the run would, and waits until one drain has taken them.
    void send(std::vector<ScrapeEvent> events);

    /// Sends the DoneEvent and closes the summary, whose texts it returns.
    Texts finish_run(const std::string& summary_title = "Crawl complete");

    /// A whole Maps run that yields these records, of whatever kind.
    void collect(const std::vector<Record>& records);

    /// Picks an entry of a drop-down list: 0 is the mode's, 1 the rating's and 2 the reviews'.
    void pick(std::size_t list, std::string_view entry);
    void switch_mode(std::string_view label);

    /// A menu by the labels that lead to it.
    tk::Widget menu(const Texts& labels) const;

    /// Which of "Start", "Stop", "Export" and "Mode" are enabled. Also checks that the rail and the menus agree.
    Texts enabled() const;

    tk::Widget table() const { return widgets_of_class(root, "Treeview").at(0); }
    Texts headings() const;
    Texts column(std::string_view header) const;

    tk::Widget tips() const { return widgets_of_class(root, "Text").at(0); }
    tk::Widget log() const { return widgets_of_class(root, "Text").at(1); }
    Texts log_lines() const { return split_lines(log().call({"get", "1.0", "end-1c"})); }

    std::string chip() const { return widget_with_text(root, "Keyword").cget("text"); }
    std::string count() const { return widget_with_text(root, "Showing").cget("text"); }

    ScriptedBrowser browser;
    gui::ScraperGUI window{root, browser, Mode::Maps};
};

}  // namespace quillbay::test
