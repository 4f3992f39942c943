#pragma once

#include <cstddef>
#include <functional>

namespace quillbay {

/// Calls `task` with each index below `count`, in rising order, on at most `workers` threads that share the caller's
/// cancellation token. Once a task has thrown, no further one starts, and its exception reaches the caller.
/// Every thread is joined before this returns or throws.
void parallel_for(std::size_t count, std::size_t workers, const std::function<void(std::size_t)>& task);

}  // namespace quillbay
