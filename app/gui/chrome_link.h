#pragma once

#include "browser/browser_session.h"
#include "gui/browser_link.h"

namespace quillbay::gui {

/// Does the window's browser work as jobs of the automation loop.
class ChromeLink : public BrowserLink {
public:
    explicit ChromeLink(PageRef page_ref) : page_ref_(std::move(page_ref)) {}

    void start_run(RunOptions options, std::shared_ptr<EventQueue> events,
                   std::shared_ptr<const StopFlag> stop_flag) override;
    void navigate(Mode mode, std::function<void(OptionalText failure)> on_done) override;
    bool prefetch_photos(const std::vector<Record*>& records, const std::filesystem::path& folder) override;

private:
    PageRef page_ref_;
};

}  // namespace quillbay::gui
