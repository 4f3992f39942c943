#include "gui/help/update_notices.h"

#include "base/guard.h"
#include "gui/help/help_window.h"
#include "model/version.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "support/installer.h"
#include "tk/dialogs.h"

namespace quillbay::gui {
namespace {

namespace fs = std::filesystem;

std::string shown_version(const UpdateOffer& offer) {
    return abridged(offer.version, 1, 60);
}

UpdateMessage shown_message(const UpdateOffer& offer) {
    return format_update_message({.version = shown_version(offer),
                                  .download_url = abridged(offer.download_url, 1, 300),
                                  .changelog = abridged(trim(offer.changelog)),
                                  .unsupported = offer.unsupported});
}

/// Tells of the update and, where it has an installer, asks whether to fetch that.
bool prompt_download_now(const tk::Window& root, const UpdateOffer& offer) {
    const auto [title, body] = shown_message(offer);
    if (offer.download_url.empty()) {
        (offer.unsupported ? tk::show_warning : tk::show_info)(root, title, body);
        return false;
    }

    const auto prompt = create_help_window(root, title);
    prompt.wm("resizable", {false, false});
    const auto outer = add_outer_frame(prompt, 0);
    const auto question =
        body + "\n\nDownload the installer to this PC now? Quillbay saves it here; your browser is not used.";
    tk::ttk::Label(outer, {{"text", question}, {"wraplength", 440}, {"justify", "left"}})
        .pack({{"padx", 16}, {"pady", 12}});

    bool agreed = false;
    const auto agree = [&] {
        agreed = true;
        prompt.destroy();
    };
    const auto buttons = tk::ttk::Frame(outer, {}).pack({{"pady", {0, 12}}});
    tk::ttk::Button(buttons, {{"text", "Download now"}, {"command", agree}}).pack({{"side", "left"}, {"padx", 6}});
    closing_button(buttons, "Later", prompt).pack({{"side", "left"}, {"padx", 6}});
    const tk::ScopedGrab grab(prompt);
    prompt.wait_until_destroyed();
    return agreed;
}

/// What to tell the user of a download that has ended; none when it succeeded.
OptionalText failure_of(std::future<void>& download) {
    try {
        download.get();
        return std::nullopt;
    } catch (const InstallerDownloadError& error) {
        return error.what();
    } catch (const std::exception&) {
        return InstallerDownloadError().what();
    }
}

void offer_to_open_folder(const tk::Window& root, const fs::path& installer) {
    constexpr std::string_view title = "Installer saved";
    const auto question = "Saved to:\n" + platform::to_utf8(installer) +
                          "\n\nRun this installer, then reopen Quillbay.\n\nOpen the folder now?";
    if (!tk::ask_yes_no(root, title, question)) return;
    const auto folder = installer.parent_path();
    if (!succeeds([&] { platform::open_folder(folder); })) tk::show_info(root, title, platform::to_utf8(folder));
}

}  // namespace

UpdateNotices::UpdateNotices(tk::Window root, tk::Menu help_menu, Log log, fs::path ca_file)
    : root_(std::move(root)), help_menu_(std::move(help_menu)), log_(std::move(log)), ca_file_(std::move(ca_file)) {}

void UpdateNotices::run_update_check(Check check) {
    if (busy_) return;
    jobs_.run([] { return fetch_version_status(VERSION); },
              [this, check](std::future<VersionStatus> result) { on_check_result(result.get(), check); });
    busy_ = true;
}

void UpdateNotices::on_check_result(const VersionStatus& result, Check check) {
    busy_ = false;
    if (result.status == UpdateStatus::Update) {
        set_update_available(result.offer);
        offer_pending_update();
    } else if (check == Check::Manual && result.status == UpdateStatus::Current) {
        tk::show_info(root_, "Quillbay", "Quillbay " + get_app_version() + " is up to date.");
    } else if (check == Check::Manual) {
        tk::show_warning(root_, "Quillbay", "Could not reach the update server.");
    }
}

void UpdateNotices::set_update_available(const UpdateOffer& offer) {
    const auto prefix = format_update_message(offer).title;
    const auto version = shown_version(offer);
    if (!pending_update_) {
        const auto label = version.empty() ? prefix + "..." : prefix + " (" + version + ")...";
        help_menu_.call({"insert", 0, "command"}, {{"label", label}, {"command", [this] { offer_pending_update(); }}});
    }
    pending_update_ = offer;
    log_(version.empty() ? prefix : prefix + ": " + version);
}

void UpdateNotices::offer_pending_update() {
    const auto offer = pending_update_.value();  // A check may replace it while the prompt is open.
    if (prompt_download_now(root_, offer)) start_installer_download(offer);
}

void UpdateNotices::start_installer_download(const UpdateOffer& offer) {
    if (busy_) return;
    const auto installer = installer_dest_path(offer.version);
    jobs_.run(
        [url = offer.download_url, installer, ca_file = ca_file_] { download_installer(url, installer, ca_file); },
        [this, installer](std::future<void> download) { on_download_done(download, installer); });
    busy_ = true;
    log_("Downloading…");
}

void UpdateNotices::on_download_done(std::future<void>& download, const fs::path& installer) {
    busy_ = false;
    if (const auto error = failure_of(download)) {
        log_("Download failed");
        return tk::show_warning(root_, "Download failed", *error);
    }
    log_("Saved to " + platform::to_utf8(installer));
    offer_to_open_folder(root_, installer);
}

}  // namespace quillbay::gui
