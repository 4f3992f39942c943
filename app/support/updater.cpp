#include "support/updater.h"

#include "base/guard.h"
#include "support/client.h"
#include "support/http.h"
#include "support/service_json.h"
#include "support/version_precedence.h"

namespace quillbay {

VersionStatus fetch_version_status(std::string_view current_version) {
    return guarded([&] {
        const auto response = http::fetch({.url = api_base() + "/version", .timeout = 5s});
        if (response.status != http::STATUS_OK) return VersionStatus();
        return read_version_status(response.body, current_version);
    });
}

VersionStatus read_version_status(std::string_view body, std::string_view current_version) {
    const auto answer = parse_service_object(body);
    if (!answer) return {};

    UpdateOffer offer{
        .version = member_text(*answer, "version"),
        .download_url = https_download_url(member_text(*answer, "download_url")),
        .changelog = member_text(*answer, "changelog"),
        .unsupported = is_below_minimum(current_version, member_text(*answer, "min_supported_version")),
    };
    const bool should_update =
        offer.unsupported || (!offer.version.empty() && is_newer(offer.version, current_version));
    return {should_update ? UpdateStatus::Update : UpdateStatus::Current, std::move(offer)};
}

std::string https_download_url(std::string_view address) {
    const auto trimmed = trim(address);
    return to_lower(trimmed).starts_with("https://") ? trimmed : "";
}

UpdateMessage format_update_message(const UpdateOffer& offer) {
    Texts lines;
    if (offer.unsupported) lines.emplace_back("This version is no longer supported.");
    if (const auto version = trim(offer.version); !version.empty()) {
        lines.push_back("Quillbay " + version + " is available.");
    }
    if (const auto changelog = trim(offer.changelog); !changelog.empty()) lines.push_back('\n' + changelog);
    if (!offer.download_url.empty()) lines.push_back("\nDownload:\n" + offer.download_url);
    return {offer.unsupported ? "Update required" : "Update available", trim(join(lines, "\n"))};
}

}  // namespace quillbay
