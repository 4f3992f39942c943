#include "sites/stand_in_server.h"

#include <httplib.h>

#include <list>
#include <shared_mutex>
#include <thread>

#include "fixtures/environment.h"
#include "fixtures/fast_clock.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace quillbay::test {
namespace {

/// Each kept-alive connection holds a thread.
constexpr std::size_t THREADS = 128;

bool matches(std::string_view route, std::string_view address) {
    return route.ends_with('*') ? address.starts_with(route.substr(0, route.size() - 1)) : address == route;
}

/// One of the two servers, listening on a free port.
class Listener {
public:
    Listener(std::unique_ptr<httplib::Server> server, const StandInServer::Handler& handler)
        : server_(std::move(server)) {
        server_->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
        server_->set_tcp_nodelay(true);
        server_->set_keep_alive_timeout(1);
        // The library's default lets a second server share the port.
        server_->set_socket_options([](socket_t) {});
        server_->Get(".*", handler).Post(".*", handler);
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ < 0) throw std::runtime_error("The stand-in server could not listen.");
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        eventually([this] { return server_->is_running(); });
    }
    ~Listener() { stop(); }

    void stop() { server_->stop(); }
    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::jthread thread_;
};

std::unique_ptr<httplib::Server> make_https_server() {
    const auto certificate = StandInServer::certificate_file();
    return std::make_unique<httplib::SSLServer>(certificate.c_str(), (certificate.parent_path() / "key.pem").c_str());
}

}  // namespace

struct StandInServer::State {
    std::mutex mutex;
    std::shared_mutex acting;  ///< Shared by the actions under way.
    std::condition_variable ending;
    bool ended = false;
    std::vector<std::pair<std::string, Handler>> routes;
    std::vector<std::pair<std::string, std::function<void()>>> actions;
    Texts requests;

    Handler dispatcher = [this](const auto& request, auto& response) { answer(request, response); };
    Listener http{std::make_unique<httplib::Server>(), dispatcher};
    Listener https{make_https_server(), dispatcher};
    std::list<ScopedVariable> environment;

    void answer(const httplib::Request& request, httplib::Response& response) {
        const auto host = split(request.get_header_value("Host"), ":").front();
        const auto applies = [&](const auto& entry) { return matches(entry.first, host + request.path); };

        std::shared_lock in_action(acting);
        std::unique_lock lock(mutex);
        requests.push_back(host + request.target);
        const auto found = std::find_if(routes.rbegin(), routes.rend(), applies);
        const auto handler = found == routes.rend() ? nullptr : found->second;
        const auto all_actions = actions;
        lock.unlock();

        for (const auto& action : all_actions) {
            if (applies(action)) action.second();
        }
        in_action.unlock();
        if (handler) return handler(request, response);
        response.status = 404;
        response.set_content("Not found", "text/plain");
    }
};

StandInServer::StandInServer(Browser browser) : state_(std::make_unique<State>()) {
    auto& environment = state_->environment;
    environment.emplace_back("NODE_OPTIONS", "--require \"" + platform::to_utf8(tests_file("sites/preload.js")) + '"');
    environment.emplace_back("NODE_EXTRA_CA_CERTS", platform::to_utf8(certificate_file()));
    environment.emplace_back("STAND_IN_HTTP_PORT", std::to_string(http_port()));
    environment.emplace_back("STAND_IN_HTTPS_PORT", std::to_string(https_port()));
    environment.emplace_back("STAND_IN_HEADLESS", browser == Browser::Headless ? "1" : "");
    environment.emplace_back("QUILLBAY_API_BASE", "http://127.0.0.1:" + std::to_string(http_port()) + "/api");
    environment.emplace_back("no_proxy", "*");
}

StandInServer::~StandInServer() {
    state_->http.stop();
    state_->https.stop();
    const std::lock_guard lock(state_->mutex);
    state_->ended = true;
    state_->ending.notify_all();
}

void StandInServer::on(std::string route, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->routes.emplace_back(std::move(route), std::move(handler));
}

void StandInServer::serve(std::string route, std::string body, std::string content_type) {
    on(std::move(route), [body = std::move(body), type = std::move(content_type)](const auto&, auto& response) {
        response.set_content(body, type);
    });
}

void StandInServer::redirect(std::string route, std::string location) {
    on(std::move(route),
       [location = std::move(location)](const auto&, auto& response) { response.set_redirect(location); });
}

void StandInServer::fail(std::string route) {
    // The library always writes a head, so this writes one that no client accepts.
    on(std::move(route), [](const auto&, httplib::Response& response) {
        response.set_header("Content-Length", "1");
        response.set_header("Content-Length", "2");
        response.set_header("Connection", "close");
    });
}

void StandInServer::before_answering(std::string route, std::function<void()> action) {
    const std::lock_guard lock(state_->mutex);
    state_->actions.emplace_back(std::move(route), std::move(action));
}

void StandInServer::end_actions() {
    const std::scoped_lock lock(state_->acting, state_->mutex);
    state_->actions.clear();
}

void StandInServer::stall(Seconds length) const {
    std::unique_lock lock(state_->mutex);
    state_->ending.wait_for(lock, length, [this] { return state_->ended; });
}

Texts StandInServer::requests(std::string_view prefix) const {
    const std::lock_guard lock(state_->mutex);
    auto requests = state_->requests;
    std::erase_if(requests, [&](const std::string& request) { return !request.starts_with(prefix); });
    return requests;
}

int StandInServer::http_port() const {
    return state_->http.port();
}

int StandInServer::https_port() const {
    return state_->https.port();
}

std::filesystem::path StandInServer::certificate_file() {
    return platform::install_dir() / "stand_in" / "certificate.pem";
}

struct Gate::State {
    std::atomic<bool> reached = false;
    std::atomic<bool> opened = false;
};

Gate::Gate(StandInServer& server, std::string route) : state_(std::make_shared<State>()) {
    server.before_answering(std::move(route), [state = state_] {
        state->reached = true;
        state->opened.wait(false);
    });
}

void Gate::wait_for_request() const {
    if (!eventually([this] { return state_->reached.load(); }))
        throw std::runtime_error("No request reached the gate.");
}

void Gate::open() const {
    state_->opened = true;
    state_->opened.notify_all();
}

std::string site_file(std::string_view relative_path) {
    return platform::read_file(tests_file("sites") / platform::to_path(relative_path));
}

}  // namespace quillbay::test
