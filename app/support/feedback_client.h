// Sends a crawl-issue report to the web service.
#pragma once

#include "base/text.h"
#include "support/client.h"

namespace quillbay {

struct FeedbackReport {
    std::string message;
    std::string crawl_mode;  ///< A mode's identifier, or "other".
    OptionalText contact_email;
};

/// Posts the report together with the program's version and the system's name, and blocks meanwhile. Throws
/// ServiceRequestError when the service cannot be reached or rejects it.
void submit_feedback(const FeedbackReport& report);

/// What the user is told when the service answers a report with this status and body.
std::string rejection_message(int status, std::string_view body);

}  // namespace quillbay
