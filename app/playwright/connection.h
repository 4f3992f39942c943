// The link to one driver process. Only this folder includes it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "platform/process.h"
#include "playwright/common.h"

namespace quillbay::playwright {

/// What the driver's events have told of one of its objects.
struct RemoteObject {
    // These never change.
    std::string guid;
    Json initializer;

    // Read these only under Connection::inspect or Connection::wait_until.
    std::string parent;
    bool gone = false;                                       ///< Closed, crashed or disposed of.
    std::string url;                                         ///< Of a frame.
    std::uint64_t navigations = 0;                           ///< Of a frame.
    std::set<std::string, std::less<>> load_states;          ///< Of a frame.
    std::vector<std::shared_ptr<const RemoteObject>> pages;  ///< Of a browser context, oldest first.
};

/// Sends calls from any thread. A thread of its own reads the driver's output, applies the events in their order and
/// hands out the replies.
class Connection {
public:
    Connection(const std::filesystem::path& program, const Texts& arguments);
    ~Connection();

    /// Ends the driver, and with it its browser. Pending and later calls fail.
    void shut_down();

    int process_id() const { return process_.id(); }

    Json call(const std::string& guid, std::string_view method, Json params, Milliseconds timeout);
    void release(const std::string& guid, std::string_view method, Json params, Milliseconds timeout) noexcept;

    /// Throws TargetClosedError when the object no longer exists.
    std::shared_ptr<const RemoteObject> find(const std::string& guid);

    /// Runs `read` while no event is being applied.
    template <class Reader>
    auto inspect(Reader read) {
        const std::lock_guard lock(mutex_);
        return read();
    }

    /// Waits until the events have made `condition` true; false after `timeout`.
    bool wait_until(const std::function<bool()>& condition, Milliseconds timeout);

private:
    /// Sends a call and waits for its reply. Gives none after `patience`, or when the job is cancelled.
    std::optional<Json> exchange(Json request, Milliseconds patience);
    void send(const Json& message);
    void abort_call(const std::string& guid, std::int64_t id);

    void read_messages();
    void dispatch(Json message);
    void apply_event(const std::string& guid, const std::string& method, Json& params);
    void create_object(const std::string& parent, Json& params);
    void dispose_object(const std::string& guid);

    platform::ChildProcess process_;
    std::mutex write_mutex_;
    std::atomic<std::int64_t> last_id_ = 0;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::map<std::int64_t, std::optional<Json>> replies_;  ///< One entry for each call that somebody waits for.
    std::map<std::string, std::shared_ptr<RemoteObject>> objects_;
    bool ended_ = false;

    std::jthread reader_;
};

}  // namespace quillbay::playwright
