#include "base/parallel.h"

#include <gmock/gmock.h>

#include <atomic>

#include "base/cancellation.h"
#include "fixtures/fast_clock.h"

namespace quillbay {
namespace {

TEST(ParallelFor, RunsEachTaskOnce) {
    for (const std::size_t count : {0, 3, 1000}) {
        std::vector<int> runs(count);
        parallel_for(count, 8, [&](std::size_t index) { ++runs.at(index); });
        EXPECT_THAT(runs, testing::Each(1));
    }
}

TEST(ParallelFor, PassesAnErrorOnOnlyAfterTheTasksUnderWayHaveEnded) {
    std::atomic<bool> second_started = false;
    std::atomic<bool> second_ended = false;
    const auto task = [&](std::size_t index) {
        if (index == 0) {
            test::eventually([&] { return second_started.load(); });
            throw std::runtime_error("failed");
        }
        second_started = true;
        pause_for(50ms);
        second_ended = true;
    };
    // Only the error keeps this from taking days.
    EXPECT_THROW(parallel_for(10'000'000, 2, task), std::runtime_error);
    EXPECT_TRUE(second_ended);
}

TEST(ParallelFor, CancellingTheCallerCancelsEveryWorker) {
    std::stop_source job;
    const CancellationScope scope(job.get_token());
    std::atomic<int> started = 0;
    const auto task = [&](std::size_t) {
        if (++started == 4) job.request_stop();
        pause_for(1h);
    };
    EXPECT_THROW(parallel_for(100, 4, task), Cancelled);
    EXPECT_EQ(started, 4);
}

}  // namespace
}  // namespace quillbay
