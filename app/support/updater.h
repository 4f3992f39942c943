// Asks the web service whether the program should be updated. The answer is advice: it never disables anything.
#pragma once

#include <string>
#include <string_view>

namespace quillbay {

enum class UpdateStatus {
    Update,   ///< A newer version is on offer, or the running one is no longer supported.
    Current,  ///< The service answered, and no update applies.
    Error,    ///< There was no usable answer.
};

/// What the service says of its newest version. Each text may be empty.
struct UpdateOffer {
    std::string version;
    std::string download_url;  ///< Has passed `https_download_url`.
    std::string changelog;
    bool unsupported = false;  ///< The running version is below the service's minimum.

    bool operator==(const UpdateOffer&) const = default;
};

struct VersionStatus {
    UpdateStatus status = UpdateStatus::Error;
    UpdateOffer offer;
};

/// One blocking check. Every failure gives UpdateStatus::Error.
VersionStatus fetch_version_status(std::string_view current_version);

/// What an answer with this body means for the running version.
VersionStatus read_version_status(std::string_view body, std::string_view current_version);

/// The trimmed address when it is an HTTPS one, else the empty text.
std::string https_download_url(std::string_view address);

struct UpdateMessage {
    std::string title;
    std::string body;
};

UpdateMessage format_update_message(const UpdateOffer& offer);

}  // namespace quillbay
