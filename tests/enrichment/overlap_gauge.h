#pragma once

#include <atomic>

#include "fixtures/fast_clock.h"
#include "sites/stand_in_server.h"

namespace quillbay::test {

/// Measures how many requests on a route overlap. It holds the first ones until `expected` have come, and each a
/// little longer, so that one too many would show.
class OverlapGauge {
public:
    OverlapGauge(StandInServer& server, std::string route, int expected) {
        server.before_answering(std::move(route), [this, &server, expected] {
            change_active(+1);
            eventually([&] { return peak_ >= expected; });
            server.stall(200ms);
            change_active(-1);
        });
    }

    int peak() const { return peak_; }

private:
    void change_active(int step) {
        const std::lock_guard lock(mutex_);
        active_ += step;
        peak_ = std::max(peak_.load(), active_);
    }

    std::mutex mutex_;
    int active_ = 0;
    std::atomic<int> peak_ = 0;
};

}  // namespace quillbay::test
