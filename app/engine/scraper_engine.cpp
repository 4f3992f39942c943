#include "engine/scraper_engine.h"

#include <fmt/format.h>

#include "engine/mode_runs.h"

namespace quillbay {
namespace {

void scrape(Run& run) {
    run.log(fmt::format("Mode: {}", label_for_mode(run.options().mode)));
    switch (run.options().mode) {
        case Mode::Maps: return scrape_maps(run);
        case Mode::Local: return scrape_local(run);
        case Mode::LinkedIn: return scrape_linkedin(run);
        case Mode::Facebook: return scrape_facebook(run);
    }
}

/// The reason why the run failed, if it did.
OptionalText scrape_and_restore(Run& run) {
    OptionalText failure;
    try {
        scrape(run);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // The readers absorb errors, so a lost tab can look like anything, the end of the results included.
    if (!run.page().is_alive()) return SearchTabLost().what();
    run.restore_search_page();
    return failure;
}

}  // namespace

void run_scrape_in_thread(const PageRef& page_ref, RunOptions options, std::shared_ptr<EventQueue> event_queue,
                          std::shared_ptr<const StopFlag> stop_flag) {
    page_ref.automation.submit([page_ref, options = std::move(options), events = std::move(event_queue),
                                stop_flag = std::move(stop_flag)]() mutable {
        try {
            Run run(page_ref, std::move(options), *events, *stop_flag);
            if (auto failure = scrape_and_restore(run)) events->put(ErrorEvent{std::move(*failure)});
        } catch (const Cancelled&) {  // The program is ending.
        }
        events->put(DoneEvent());
    });
}

}  // namespace quillbay
