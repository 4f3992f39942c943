#include "browser/automation_loop.h"

#include <gtest/gtest.h>

namespace quillbay {
namespace {

TEST(AutomationLoop, RunsJobsOneAtATimeAndCancelsThemSingly) {
    AutomationLoop automation;
    auto blocking = automation.submit([] { pause_for(1h); });
    auto failing = automation.submit([] { throw std::runtime_error("failed"); });
    auto answering = automation.submit([] { return std::make_unique<int>(42); });
    EXPECT_FALSE(answering.wait_for(50ms));

    blocking.cancel();
    EXPECT_THROW(blocking.get(), Cancelled);
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(*answering.get(), 42);
}

TEST(AutomationLoop, ShutdownCancelsRunningWaitingAndLaterJobs) {
    AutomationLoop automation;
    auto running = automation.submit([] { pause_for(1h); });
    auto waiting = automation.submit([] { ADD_FAILURE(); });
    EXPECT_FALSE(running.wait_for(50ms));
    automation.shutdown();

    EXPECT_THROW(running.get(), Cancelled);
    EXPECT_THROW(waiting.get(), Cancelled);
    EXPECT_THROW(automation.submit([] { ADD_FAILURE(); }).get(), Cancelled);
}

}  // namespace
}  // namespace quillbay
