#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "base/text.h"
#include "base/timing.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace quillbay::test {

/// One loopback server, over HTTPS and HTTP, that plays every site. While it lives, each driver that this process or
/// a child of it starts reaches it under any host name, and QUILLBAY_API_BASE points at it. What no route matches is
/// a 404.
class StandInServer {
public:
    enum class Browser { Headless, Visible };

    /// Runs on one of the server's threads. Include <httplib.h> to write one.
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit StandInServer(Browser browser = Browser::Headless);
    ~StandInServer();

    /// A route is a host without its port and a decoded path, such as "www.google.com/maps", and takes GET and POST.
    /// A final "*" stands for any rest. Of several routes that match, the latest wins.
    void on(std::string route, Handler handler);
    void serve(std::string route, std::string body, std::string content_type = "text/html; charset=utf-8");
    void redirect(std::string route, std::string location);

    /// The requests on this route end in a network error.
    void fail(std::string route);

    /// Does `action` for each request on the route, before it is answered as it would have been.
    void before_answering(std::string route, std::function<void()> action);

    /// Waits for the actions under way and drops them all, so that what they use may be destroyed.
    void end_actions();

    /// For a handler that answers late. Ends early when the server does.
    void stall(Seconds length = 10min) const;

    /// The requests so far that begin with `prefix`, each as its host, path and query, in their order.
    Texts requests(std::string_view prefix = "") const;

    /// For clients that do not run in the driver and so must go to 127.0.0.1.
    int http_port() const;
    int https_port() const;
    static std::filesystem::path certificate_file();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Holds up the requests on a route until it is opened, so that a test can act at a known point of a run.
class Gate {
public:
    Gate(StandInServer& server, std::string route);
    ~Gate() { open(); }

    /// Throws when none arrives within a minute.
    void wait_for_request() const;
    void open() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

/// A file of the folder tests/sites.
std::string site_file(std::string_view relative_path);

}  // namespace quillbay::test
