/*
 * Runs each piece of work on its own thread and brings its completion back to the Tk thread
 * through the poster. A job stays in the map from its start until `finish` removes it.
 */
#include "gui/help/background_jobs.h"

#include "base/cancellation.h"

namespace quillbay::gui {

void BackgroundJobs::start(tk::Callback work, tk::Callback on_done) {
    const int id = ++last_id_;
    std::jthread thread([this, id, work = std::move(work)] {
        const CancellationScope scope(stop_.get_token());
        work();
        // The callback may run after the destructor, so it asks its own copy of the token before
        // it touches `this`.
        poster_.post([this, id, token = scope.token()] {
            if (!token.stop_requested()) finish(id);
        });
    });
    // `start` and `finish` share the Tk thread, so even very short work finds its job stored here.
    jobs_.emplace(id, Job{std::move(on_done), std::move(thread)});
}

void BackgroundJobs::finish(int id) {
    // The callback is moved out first, as erasing the job destroys it. Erasing also joins the
    // thread, which has nothing left to do after its post.
    const auto on_done = std::move(jobs_.at(id).on_done);
    jobs_.erase(id);
    on_done();
}

}  // namespace quillbay::gui
