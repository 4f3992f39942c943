/*
 * Runs submitted procedures one after another on a single thread. `enqueue` passes entries to
 * `work` through a queue that `mutex_` guards, and the lock is released while an entry runs, so
 * other threads can go on submitting.
 */
#include "browser/automation_loop.h"

namespace quillbay {

void AutomationLoop::Entry::run() const {
    const CancellationScope scope(cancellation.get_token());
    task();
}

AutomationLoop::AutomationLoop() : thread_([this](const std::stop_token& shutting_down) { work(shutting_down); }) {}

AutomationLoop::~AutomationLoop() {
    shutdown();
}

void AutomationLoop::shutdown() {
    thread_.request_stop();
    if (thread_.joinable()) thread_.join();
}

void AutomationLoop::enqueue(Entry entry) {
    std::unique_lock lock(mutex_);
    if (!closed_) {
        waiting_.push_back(std::move(entry));
        arrived_.notify_one();
        return;
    }
    lock.unlock();
    // Requested before the run, so the task throws at its first check and the job's future still
    // becomes ready.
    entry.cancellation.request_stop();
    entry.run();
}

void AutomationLoop::work(const std::stop_token& shutting_down) {
    std::unique_lock lock(mutex_);
    // Once shutting down, this still takes every waiting job, each of which then ends at once as cancelled.
    while (arrived_.wait(lock, shutting_down, [this] { return !waiting_.empty(); })) {
        {
            auto entry = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            // If the stop was requested earlier, the callback runs right here, which is how jobs
            // still waiting get cancelled.
            const std::stop_callback cancel_on_shutdown(shutting_down, [&] { entry.cancellation.request_stop(); });
            entry.run();
        }
        lock.lock();
    }
    closed_ = true;
}

}  // namespace quillbay
