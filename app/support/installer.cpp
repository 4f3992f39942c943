#include "support/installer.h"

#include <fmt/format.h>

#include "base/regex.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/http.h"
#include "support/updater.h"
#include "support/version_precedence.h"

namespace quillbay {
namespace {

namespace fs = std::filesystem;

const Regex UNFIT_FOR_FILE_NAME(R"([^\p{L}\p{N}.-])");

void require_ok(int status) {
    if (status != http::STATUS_OK) throw InstallerDownloadError(fmt::format("Download failed (HTTP {}).", status));
}

void save_answer(const http::Request& request, const fs::path& destination) {
    fs::create_directories(destination.parent_path());
    platform::PendingFile pending(destination, fs::path(destination) += ".part");
    platform::OutputFile file(pending.path());
    bool is_empty = true;
    require_ok(http::stream(request, [&](int status, std::string_view piece) {
        require_ok(status);
        file.write(piece);
        is_empty = false;
    }));
    file.close();
    if (is_empty) throw InstallerDownloadError("Download failed (empty file).");
    pending.commit();
}

}  // namespace

fs::path installer_dest_path(std::string_view version) {
    const auto name = UNFIT_FOR_FILE_NAME.replace_all(non_empty(bare_version(version)).value_or("latest"), "_");
    return platform::app_data_dir() / "updates" / platform::to_path("quillbay_setup_" + name + ".exe");
}

void download_installer(std::string_view url, const fs::path& destination, const fs::path& ca_file) {
    const auto address = https_download_url(url);
    if (address.empty()) throw InstallerDownloadError("Download URL must be HTTPS.");
    try {
        save_answer({.url = address, .timeout = 120s, .ca_file = ca_file}, destination);
    } catch (const InstallerDownloadError&) {
        throw;
    } catch (const std::exception&) {
        std::throw_with_nested(InstallerDownloadError());
    }
}

}  // namespace quillbay
