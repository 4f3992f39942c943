#include "base/timing.h"

#include <gtest/gtest.h>

#include <future>

#include "base/cancellation.h"
#include "base/guard.h"

namespace quillbay {
namespace {

TEST(Timing, AHugePauseLastsUntilItIsCancelledAndNoGuardAbsorbsThat) {
    std::stop_source job;
    auto paused = std::async(std::launch::async, [&] {
        const CancellationScope scope(job.get_token());
        guarded([] { pause_for(Seconds(1e300)); });
    });
    EXPECT_EQ(paused.wait_for(100ms), std::future_status::timeout);
    job.request_stop();
    EXPECT_THROW(paused.get(), Cancelled);
}

TEST(Timing, StopEndsAPauseEarly) {
    StopFlag stop;
    auto paused = std::async(std::launch::async, [&] { stop.pause_unless_set(1h); });
    EXPECT_EQ(paused.wait_for(50ms), std::future_status::timeout);
    stop.set();
    paused.get();
}

TEST(Timing, ADrawnPauseStaysWithinItsBoundsAndIsExactlyLowWhenHighIsNotGreater) {
    for (int i = 0; i < 100; ++i) {
        const auto drawn = DelayRange{2s, 3s}.draw();
        EXPECT_TRUE(drawn >= 2s && drawn <= 3s) << drawn.count();
    }
    EXPECT_EQ((DelayRange{2s, 2s}.draw()), 2s);
    EXPECT_EQ((DelayRange{5s, 1s}.draw()), 5s);
    EXPECT_EQ((DelayRange{0s, 0s}.draw()), 0s);
}

TEST(Timing, PollingEndsWithTheFirstResultOrAtTheDeadline) {
    int asked = 0;
    EXPECT_EQ(poll_until(1h, 1ms, [&] { return ++asked == 3 ? std::optional(asked) : std::nullopt; }), 3);
    EXPECT_TRUE(poll_until(0s, 1h, [] { return true; }));
    EXPECT_FALSE(poll_until(20ms, 1ms, [] { return false; }));
}

}  // namespace
}  // namespace quillbay
