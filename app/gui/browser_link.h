#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/events.h"
#include "engine/run_options.h"

namespace quillbay::gui {

/// All that the main window asks of the browser. The program's is a ChromeLink.
class BrowserLink {
public:
    virtual ~BrowserLink() = default;

    /// Returns at once. The run reports through `events`, and a DoneEvent is its last.
    virtual void start_run(RunOptions options, std::shared_ptr<EventQueue> events,
                           std::shared_ptr<const StopFlag> stop_flag) = 0;

    /// Takes the tab to the mode's start page, and returns at once. `on_done` is called on any thread, with the reason
    /// when it failed.
    virtual void navigate(Mode mode, std::function<void(OptionalText failure)> on_done) = 0;

    /// Downloads the records' photos with the browser's cookies, and tells whether that got through.
    virtual bool prefetch_photos(const std::vector<Record*>& records, const std::filesystem::path& folder) = 0;
};

}  // namespace quillbay::gui
