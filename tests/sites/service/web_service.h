// The stand-in for the maker's web service. The program reaches it without the driver, and so on 127.0.0.1.
#pragma once

#include "sites/stand_in_server.h"

namespace quillbay::test {

inline constexpr const char* VERSION_ROUTE = "127.0.0.1/api/version";
inline constexpr const char* FEEDBACK_ROUTE = "127.0.0.1/api/feedback";
inline constexpr const char* INSTALLER_ROUTE = "127.0.0.1/download/setup.exe";

/// A service that finds the program up to date, accepts every report, and serves `installer_bytes`.
void install_web_service(StandInServer& server);

/// Makes the service offer this version, with its installer and a changelog.
void offer_update(StandInServer& server, std::string_view version, std::string_view changelog = "");

/// Makes a route answer with this status.
void answer_with(StandInServer& server, std::string route, int status, std::string body = "");

/// Over HTTPS, with the certificate StandInServer::certificate_file.
std::string installer_url(const StandInServer& server);

/// Binary, and long enough to arrive in many pieces.
std::string installer_bytes();

/// Takes the reports in the service's place and keeps them.
class FeedbackInbox {
public:
    explicit FeedbackInbox(StandInServer& server, std::string route = FEEDBACK_ROUTE);

    /// The body of each one that was posted as JSON.
    Texts reports() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace quillbay::test
