#include <fmt/format.h>

#include <thread>

#include "base/regex.h"
#include "bench.h"
#include "fixtures/fast_clock.h"
#include "fixtures/processes.h"
#include "fixtures/virtual_display.h"
#include "fixtures/window_test.h"
#include "gui/scraper_gui.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "sites/all_sites.h"
#include "tk/application.h"

namespace quillbay::bench {
namespace {

double resident_megabytes(const std::string& process) {
    const auto status = platform::read_file("/proc/" + process + "/status");
    return std::stod(Regex(R"(VmRSS:\s*(\d+))").capture(status).value()) * 1024 / 1e6;
}

/// The real main window in the middle of a run, whose events come from here instead of from a browser.
class RunningWindow : private gui::BrowserLink {
public:
    explicit RunningWindow(int records) {
        test::click(root(), "Start");
        for (int i = 0; i < records; ++i) {
            events->put(ListingEvent{full_listing(i)});
            if ((i + 1) % 1000 == 0) drain();
        }
        test::widget_with_text(root(), fmt::format("Showing all {} record(s)", records));
    }

    const tk::Window& root() const { return application_.root(); }

    /// How long the window takes over what is in the queue.
    Seconds drain() const {
        std::this_thread::sleep_for(200ms);  // Its poll is then due.
        return test::time_of([this] { root().run({"update"}); });
    }

    std::shared_ptr<EventQueue> events;

private:
    void start_run(RunOptions, std::shared_ptr<EventQueue> queue, std::shared_ptr<const StopFlag>) override {
        events = std::move(queue);
    }
    void navigate(Mode, std::function<void(OptionalText)>) override {}
    bool prefetch_photos(const std::vector<Record*>&, const std::filesystem::path&) override { return false; }

    tk::Application application_;
    gui::ScraperGUI window_{application_.root(), *this, Mode::Maps};
};

}  // namespace

Result memory_with_many_records() {
    test::use_virtual_display();
    const RunningWindow window(10'000);
    return {"Memory with 10,000 records shown", resident_megabytes("self"), 200, "MB",
            "resident, of this process with the real window"};
}

Result memory_when_idle() {
    test::use_virtual_display();
    test::StandInServer server;
    test::install_all_sites(server);
    const test::ScopedVariable service("QUILLBAY_API_BASE", fmt::format("http://127.0.0.1:{}/api", server.http_port()));
    platform::ChildProcess program(platform::install_dir() / "quillbay_lite", {});
    test::output_of("xdotool",
                    {"search", "--sync", "--onlyvisible", "--name", "Choose a bot", "windowfocus", "--sync"});
    test::output_of("xdotool", {"key", "Return"});
    if (!test::eventually([&] { return !server.requests("127.0.0.1/api/version").empty(); })) {
        throw std::runtime_error("The main window did not open.");
    }
    std::this_thread::sleep_for(2s);

    const auto megabytes = resident_megabytes(std::to_string(program.id()));
    const auto browser = test::descendants_of(program.id());
    program.kill();
    test::all_end(browser);
    return {"Memory when idle", megabytes, 40, "MB", "resident, of the built program"};
}

Result updates_against_one_refill() {
    constexpr int ROWS = 1000;
    test::use_virtual_display();
    const RunningWindow window(ROWS);
    window.root().wm("withdraw");  // Repainting would take longer than either, and hide the difference.

    const auto drain_of = [&](int updates) {
        return [&window, updates] {
            for (int i = 0; i < updates; ++i)
                window.events->put(UpdateEvent{static_cast<std::size_t>(i), full_listing(i)});
            return window.drain();
        };
    };
    const auto [many, one] = alternating_medians(9, drain_of(ROWS), drain_of(1));
    return {"1,000 updates in one drain with 1,000 rows held against one refill", many / one, 2, "times",
            fmt::format("{:.1f} ms against {:.1f} ms", many / 1ms, one / 1ms)};
}

}  // namespace quillbay::bench
