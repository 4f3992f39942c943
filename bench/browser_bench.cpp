#include <fmt/format.h>
#include <unistd.h>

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

/// The CPU time of the processes, with that of the children that they have reaped when `with_reaped` is set.
Seconds cpu_time(const std::vector<int>& process_ids, bool with_reaped) {
    constexpr std::size_t FIRST_TIME_FIELD = 11;  // Counted from the one after the name.
    double ticks = 0;
    for (const int id : process_ids) {
        guarded([&] {
            const auto stat = platform::read_file(fmt::format("/proc/{}/stat", id));
            const auto fields = split(stat.substr(stat.rfind(')') + 2), " ");
            for (std::size_t i = 0; i < (with_reaped ? 4 : 2); ++i) ticks += std::stod(fields.at(FIRST_TIME_FIELD + i));
        });
    }
    return Seconds(ticks / static_cast<double>(sysconf(_SC_CLK_TCK)));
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

    const BrowserSession session;
    session.page().go_to(test::maps_search_url("cafes"));
    const auto browser_time = [&] {
        auto processes = test::descendants_of(session.driver().process_id());
        processes.push_back(session.driver().process_id());
        return cpu_time(processes, true);
    };

    AutomationLoop automation;
    const auto events = std::make_shared<EventQueue>();
    const auto theirs_before = browser_time();
    const auto ours_before = cpu_time({getpid()}, false);
    run_scrape_in_thread({session.page(), session.context(), automation}, {}, events, std::make_shared<StopFlag>());
    automation.submit([] {}).get();
    const auto ours = cpu_time({getpid()}, false) - ours_before;
    const auto theirs = browser_time() - theirs_before;

    int records = 0;
    while (const auto event = events->take()) records += std::holds_alternative<ListingEvent>(*event) ? 1 : 0;
    if (records != PLACES) throw std::runtime_error("The Maps run did not read every place.");
    return {"Our CPU time in a 50-place Maps run against Chrome's and the driver's", 100 * (ours / theirs), 5, "%",
            fmt::format("{:.2f} s, the stand-in server included, against {:.1f} s", ours.count(), theirs.count())};
}

}  // namespace quillbay::bench
