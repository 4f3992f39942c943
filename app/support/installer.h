// Fetches a new version's installer. Running it is left to the user.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace quillbay {

/// The message is written for the user.
class InstallerDownloadError : public std::runtime_error {
public:
    explicit InstallerDownloadError(const std::string& message = "Download failed.") : std::runtime_error(message) {}
};

/// Where the installer of this version belongs: directly in the per-user folder's "updates", whatever the text holds.
std::filesystem::path installer_dest_path(std::string_view version);

/// Downloads over HTTPS alone, and blocks meanwhile. Every failure is an InstallerDownloadError, and leaves no partial
/// file and an older `destination` whole. Only tests pass a `ca_file`.
void download_installer(std::string_view url, const std::filesystem::path& destination,
                        const std::filesystem::path& ca_file = {});

}  // namespace quillbay
