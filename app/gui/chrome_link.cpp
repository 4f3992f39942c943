/*
 * Passes runs and photo downloads on to the functions that do them, and submits navigation as a
 * job whose outcome goes to a callback.
 */
#include "gui/chrome_link.h"

#include "engine/scraper_engine.h"
#include "enrichment/image_downloader.h"

namespace quillbay::gui {

void ChromeLink::start_run(RunOptions options, std::shared_ptr<EventQueue> events,
                           std::shared_ptr<const StopFlag> stop_flag) {
    run_scrape_in_thread(page_ref_, std::move(options), std::move(events), std::move(stop_flag));
}

void ChromeLink::navigate(Mode mode, std::function<void(OptionalText failure)> on_done) {
    page_ref_.automation.submit([page = page_ref_.page, mode, on_done = std::move(on_done)] {
        OptionalText failure;
        try {
            navigate_mode(page, mode);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // Called outside the try block, so that an exception from the callback itself is not taken
        // for a failed navigation.
        on_done(std::move(failure));
    });
}

bool ChromeLink::prefetch_photos(const std::vector<Record*>& records, const std::filesystem::path& folder) {
    return quillbay::prefetch_photos(page_ref_, records, folder);
}

}  // namespace quillbay::gui
