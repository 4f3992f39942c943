#include "sites/service/web_service.h"

#include <fmt/format.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "model/version.h"

namespace quillbay::test {

void install_web_service(StandInServer& server) {
    offer_update(server, VERSION);
    answer_with(server, FEEDBACK_ROUTE, 201, "{}");
    server.serve(INSTALLER_ROUTE, installer_bytes(), "application/octet-stream");
}

void offer_update(StandInServer& server, std::string_view version, std::string_view changelog) {
    const nlohmann::json answer{
        {"version", version}, {"download_url", installer_url(server)}, {"changelog", changelog}};
    answer_with(server, VERSION_ROUTE, 200, answer.dump());
}

void answer_with(StandInServer& server, std::string route, int status, std::string body) {
    server.on(std::move(route), [status, body = std::move(body)](const auto&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/json");
    });
}

std::string installer_url(const StandInServer& server) {
    return fmt::format("https://127.0.0.1:{}/download/setup.exe", server.https_port());
}

std::string installer_bytes() {
    std::string bytes(300'000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

struct FeedbackInbox::State {
    std::mutex mutex;
    Texts reports;
};

FeedbackInbox::FeedbackInbox(StandInServer& server, std::string route) : state_(std::make_shared<State>()) {
    server.on(std::move(route), [state = state_](const httplib::Request& request, httplib::Response&) {
        if (request.method != "POST" || request.get_header_value("Content-Type") != "application/json") return;
        const std::lock_guard lock(state->mutex);
        state->reports.push_back(request.body);
    });
}

Texts FeedbackInbox::reports() const {
    const std::lock_guard lock(state_->mutex);
    return state_->reports;
}

}  // namespace quillbay::test
