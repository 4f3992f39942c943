#include <fmt/format.h>
#include <unistd.h>

#include <thread>

#include "base/guard.h"
#include "bench.h"
#include "engine/scraper_engine.h"
#include "fixtures/environment.h"
#include "fixtures/processes.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "sites/all_sites.h"
#include "sites/maps/maps_site.h"

namespace quillbay::bench {
namespace {

using platform::to_utf8;

/// The CPU time in a stat file of /proc, with that of reaped children when `with_reaped` is set. Zero for a process
/// that has ended meanwhile.
Seconds cpu_time(const std::filesystem::path& folder, bool with_reaped = false) {
    constexpr std::size_t FIRST_TIME_FIELD = 11;  // Counted from the one after the name.
    return guarded([&] {
        const auto stat = platform::read_file(folder / "stat");
        const auto fields = split(stat.substr(stat.rfind(')') + 2), " ");
        double ticks = 0;
        for (std::size_t i = 0; i < (with_reaped ? 4 : 2); ++i) ticks += std::stod(fields.at(FIRST_TIME_FIELD + i));
        return Seconds(ticks / static_cast<double>(sysconf(_SC_CLK_TCK)));
    });
}

/// The time that a thread has run. Its stat file counts whole ticks, which would round many short ones down to nothing.
Seconds run_time(const std::filesystem::path& task) {
    return std::chrono::nanoseconds(std::stoll(platform::read_file(task / "schedstat")));
}

}  // namespace

Result inner_text_against_node() {
    constexpr int ROUNDS = 12;
    constexpr int CALLS = 400;
    const std::string url = "https://page.sites.test/";
    test::StandInServer server;
    server.serve("page.sites.test/", "<h1>Harbour Cafe</h1>");

    const BrowserSession session;
    session.page().go_to(url);
    const auto heading = session.page().locator("h1");
    const auto our_round = [&] {
        for (int i = 0; i < CALLS; ++i) heading.inner_text();
    };

    const auto driver = platform::install_dir() / "driver";
    platform::ChildProcess node(
        driver / "node", {to_utf8(test::tests_file("../bench/node_client.js")), to_utf8(driver / "playwright-core"),
                          to_utf8(platform::find_chromium().value()), url, std::to_string(CALLS)});
    const auto their_round = [&] {
        node.write(".");
        if (char answer = 0; node.read({&answer, 1}) == 0) throw std::runtime_error("The Node client ended.");
    };

    const auto [ours, theirs] = alternating_medians(ROUNDS, timed(our_round), timed(their_round));
    node.close_input();
    node.wait_for_exit(10s);
    return {"`inner_text` against Playwright's Node client", ours / theirs, 1.25, "times",
            fmt::format("{:.2f} ms against {:.2f} ms a call", ours / 1ms / CALLS, theirs / 1ms / CALLS)};
}

Result cpu_share_of_a_maps_run() {
    constexpr int PLACES = 50;
    test::StandInServer server;
    test::install_all_sites(server);
    std::string links;
    for (int i = 0; i < PLACES; ++i) {
        links +=
            fmt::format(R"(<p><a class=hfpxzc href="https://www.google.com/maps/place/harbour-cafe/{}">Cafe</a>)", i);
    }
    server.serve("www.google.com/maps/search/*",
                 "<div role=feed>" + links + "You've reached the end of the list</div>");

    // Every thread so far is the stand-in server's, or this one, which only waits.
    std::this_thread::sleep_for(1s);
    const std::vector<std::filesystem::path> server_threads(std::filesystem::directory_iterator("/proc/self/task"), {});
    const auto our_time = [&] {
        auto time = cpu_time("/proc/self");
        for (const auto& task : server_threads) time -= run_time(task);
        return time;
    };

    const BrowserSession session;
    session.page().go_to(test::maps_search_url("cafes"));
    const auto browser_time = [&] {
        auto processes = test::descendants_of(session.driver().process_id());
        processes.push_back(session.driver().process_id());
        Seconds time{};
        for (const int id : processes) time += cpu_time(fmt::format("/proc/{}", id), true);
        return time;
    };

    AutomationLoop automation;
    const auto events = std::make_shared<EventQueue>();
    const auto theirs_before = browser_time();
    const auto ours_before = our_time();
    run_scrape_in_thread({session.page(), session.context(), automation}, {}, events, std::make_shared<StopFlag>());
    automation.submit([] {}).get();
    const auto ours = our_time() - ours_before;
    const auto theirs = browser_time() - theirs_before;

    int records = 0;
    while (const auto event = events->take()) records += std::holds_alternative<ListingEvent>(*event) ? 1 : 0;
    if (records != PLACES) throw std::runtime_error("The Maps run did not read every place.");
    return {"Our CPU time in a 50-place Maps run against Chrome's and the driver's", 100 * (ours / theirs), 5, "%",
            fmt::format("{:.2f} s against {:.1f} s", ours.count(), theirs.count())};
}

}  // namespace quillbay::bench
