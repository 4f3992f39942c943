/*
 * Loads one driver from many threads without starting a browser, then checks that destroying it
 * ends its process and fails later requests.
 */
#include <gtest/gtest.h>

#include <future>

#include "fixtures/echo_server.h"
#include "fixtures/environment.h"
#include "fixtures/processes.h"
#include "playwright/driver.h"

namespace quillbay::playwright {
namespace {

TEST(DriverWithoutABrowser, FetchesForManyThreadsAndThenEnds) {
    const test::ScopedVariable no_proxy("no_proxy", "*");
    const test::EchoServer server;
    auto driver = std::make_unique<Driver>();
    const auto requests = driver->new_request_context();

    // Together these are several times what a pipe holds.
    std::vector<std::future<void>> fetches;
    for (char letter = 'a'; letter < 'i'; ++letter) {
        // Each thread makes its own path, since letter changes as the loop goes on. Eight threads
        // send 12,001 characters five times each.
        fetches.push_back(std::async(std::launch::async, [&, path = '/' + std::string(12000, letter)] {
            for (int i = 0; i < 5; ++i) EXPECT_EQ(requests.get(server.url(path), 60s).body, path);
        }));
    }
    // Waits for the thread and rethrows whatever it threw.
    for (auto& fetch : fetches) fetch.get();

    // Has to be read while the driver still exists.
    const int process = driver->process_id();
    driver.reset();
    EXPECT_TRUE(test::all_end({process}));
    EXPECT_THROW(requests.get(server.url("/"), 60s), TargetClosedError);
}

}  // namespace
}  // namespace quillbay::playwright
