#pragma once

#include <filesystem>

#include "gui/help/background_jobs.h"
#include "support/updater.h"
#include "tk/widgets.h"

namespace quillbay::gui {

/// Checks for a newer version, tells the user of it, and downloads its installer when they agree. One check or
/// download runs at a time; a request for another is dropped meanwhile.
class UpdateNotices {
public:
    /// Writes a line to the activity log.
    using Log = std::function<void(const std::string&)>;

    /// The first update that is found gets an entry at the top of `help_menu`. Only tests pass a `ca_file`.
    UpdateNotices(tk::Window root, tk::Menu help_menu, Log log, std::filesystem::path ca_file = {});

    /// The check at start-up, which speaks only when there is an update.
    void begin_silent_update_check() { run_update_check(Check::Silent); }

    /// The check that the user asks for, which always ends in an answer.
    void check_for_updates() { run_update_check(Check::Manual); }

    bool is_busy() const { return busy_; }

private:
    enum class Check { Silent, Manual };

    void run_update_check(Check check);
    void on_check_result(const VersionStatus& result, Check check);
    void set_update_available(const UpdateOffer& offer);
    void offer_pending_update();
    void start_installer_download(const UpdateOffer& offer);
    void on_download_done(std::future<void>& download, const std::filesystem::path& installer);

    tk::Window root_;
    tk::Menu help_menu_;
    Log log_;
    std::filesystem::path ca_file_;
    bool busy_ = false;
    std::optional<UpdateOffer> pending_update_;
    BackgroundJobs jobs_{root_};
};

}  // namespace quillbay::gui
