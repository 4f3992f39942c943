#include "support/feedback_client.h"

#include <fmt/format.h>

#include "model/version.h"
#include "platform/system.h"
#include "support/http.h"
#include "support/service_json.h"

namespace quillbay {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;

/// Enough for any reason that the service gives. The rest of a long answer is not read into memory.
constexpr std::size_t MAX_KEPT_BYTES = 65'536;

std::string to_payload(const FeedbackReport& report) {
    const ServiceJson payload{
        {"message", report.message},
        {"crawl_mode", report.crawl_mode},
        {"contact_email", report.contact_email ? ServiceJson(*report.contact_email) : ServiceJson()},
        {"app_version", VERSION},
        {"product", "quillbay"},
        {"os", platform::os_description()},
    };
    return payload.dump();
}

std::string rejection_detail(std::string_view body) {
    const auto answer = parse_service_object(body);
    if (!answer) return "";
    for (const char* name : {"errors", "message", "error"}) {
        if (const auto text = member_text(*answer, name); !text.empty()) return " (" + text + ')';
    }
    return "";
}

}  // namespace

void submit_feedback(const FeedbackReport& report) {
    try {
        // The body of an acceptance is ignored, however long it is.
        std::string body;
        const int status = http::stream(
            {.url = api_base() + "/feedback", .timeout = 15s, .json_body = to_payload(report)},
            [&](int, std::string_view piece) { body.append(piece.substr(0, MAX_KEPT_BYTES - body.size())); });
        if (status >= FIRST_ERROR_STATUS) throw ServiceRequestError(rejection_message(status, body));
    } catch (const http::Error&) {
        std::throw_with_nested(ServiceRequestError("Network error: Unable to reach feedback server."));
    }
}

std::string rejection_message(int status, std::string_view body) {
    return fmt::format("Feedback could not be sent (HTTP {}){}.", status, rejection_detail(body));
}

}  // namespace quillbay
