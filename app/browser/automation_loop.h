#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "base/cancellation.h"
#include "base/timing.h"

namespace quillbay {

/// The future of a procedure submitted to the AutomationLoop. Dropping it leaves the procedure running.
template <class Result>
class Job {
public:
    Job(std::future<Result> future, std::stop_source cancellation)
        : future_(std::move(future)), cancellation_(std::move(cancellation)) {}

    /// Waits, and gives the procedure's result or throws what it threw, `Cancelled` included. Call it once.
    Result get() { return future_.get(); }

    /// Whether the procedure has ended within `timeout`. The time-out does not stop it.
    bool wait_for(Milliseconds timeout) const { return future_.wait_for(timeout) == std::future_status::ready; }

    /// Makes the procedure's pending or next blocking call throw `Cancelled`.
    void cancel() { cancellation_.request_stop(); }

private:
    std::future<Result> future_;
    std::stop_source cancellation_;
};

/// The thread that does all browser work, one procedure at a time and in the order of submission.
class AutomationLoop {
public:
    AutomationLoop();
    ~AutomationLoop();

    /// May be called from any thread. After `shutdown` the job ends as cancelled without running.
    template <class Procedure>
    Job<std::invoke_result_t<Procedure>> submit(Procedure procedure) {
        using Result = std::invoke_result_t<Procedure>;
        auto task = std::make_shared<std::packaged_task<Result()>>([procedure = std::move(procedure)]() mutable {
            throw_if_cancelled();
            return procedure();
        });
        std::stop_source cancellation;
        Job<Result> job(task->get_future(), cancellation);
        enqueue({[task] { (*task)(); }, cancellation});
        return job;
    }

    /// Cancels the running job and the waiting ones, and joins the thread.
    void shutdown();

private:
    struct Entry {
        std::function<void()> task;
        std::stop_source cancellation;

        void run() const;
    };

    void enqueue(Entry entry);
    void work(const std::stop_token& shutting_down);

    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<Entry> waiting_;
    bool closed_ = false;
    std::jthread thread_;
};

}  // namespace quillbay
