#pragma once

#include <future>
#include <map>
#include <stop_token>
#include <thread>

#include "tk/widget.h"

namespace quillbay::gui {

/// Runs blocking work, each piece on a thread of its own, for the Tk thread. It belongs to the Tk thread itself.
class BackgroundJobs {
public:
    explicit BackgroundJobs(const tk::Widget& any_widget) : poster_(any_widget.poster()) {}

    /// Cancels what still runs and waits for it to unwind. No outcome is delivered afterwards.
    ~BackgroundJobs() { stop_.request_stop(); }

    /// `on_done` runs on the Tk thread, with a ready future that gives the work's result or throws its error.
    template <class Work, class OnDone>
    void run(Work work, OnDone on_done) {
        const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        start([task] { (*task)(); }, [task, on_done = std::move(on_done)] { on_done(task->get_future()); });
    }

private:
    struct Job {
        tk::Callback on_done;  ///< Never leaves the Tk thread, as it may hold widgets and variables.
        std::jthread thread;
    };

    void start(tk::Callback work, tk::Callback on_done);
    void finish(int id);

    tk::Poster poster_;
    std::stop_source stop_;
    int last_id_ = 0;
    std::map<int, Job> jobs_;
};

}  // namespace quillbay::gui
