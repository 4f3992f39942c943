#include "support/feedback_client.h"

#include <fmt/format.h>

#include "model/version.h"
#include "platform/system.h"
#include "support/http.h"
#include "support/service_json.h"

namespace quillbay {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;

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
        const auto response =
            http::fetch({.url = api_base() + "/feedback", .timeout = 15s, .json_body = to_payload(report)});
        if (response.status >= FIRST_ERROR_STATUS) {
            throw ServiceRequestError(rejection_message(response.status, response.body));
        }
    } catch (const http::Error&) {
        std::throw_with_nested(ServiceRequestError("Network error: Unable to reach feedback server."));
    }
}

std::string rejection_message(int status, std::string_view body) {
    return fmt::format("Feedback could not be sent (HTTP {}){}.", status, rejection_detail(body));
}

}  // namespace quillbay
