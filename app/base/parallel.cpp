#include "base/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

#include "base/cancellation.h"

namespace quillbay {
namespace {

/// A worker leaves only when no task is left or when one has thrown. Either way the others must start no more.
struct SkipRestOnExit {
    std::atomic<std::size_t>& next;
    std::size_t count;
    ~SkipRestOnExit() { next = count; }
};

}  // namespace

void parallel_for(std::size_t count, std::size_t workers, const std::function<void(std::size_t)>& task) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&, token = cancellation_token()] {
        const CancellationScope scope(token);
        const SkipRestOnExit skip_rest{next, count};
        for (auto index = next++; index < count; index = next++) {
            throw_if_cancelled();
            task(index);
        }
    };

    // A future of std::async joins its thread when it is destroyed.
    std::vector<std::future<void>> threads(std::min(count, workers));
    for (auto& thread : threads) thread = std::async(std::launch::async, work);
    for (auto& thread : threads) thread.get();
}

}  // namespace quillbay
