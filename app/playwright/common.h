// What all of the driver's objects share.
//
// Page, Locator and BrowserContext are cheap handles that may be copied and used from any thread. Every call blocks,
// has a time-out, and throws `Cancelled` when the calling job is cancelled.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>

#include "base/timing.h"

namespace quillbay::playwright {

/// Keeps an object's keys in the order in which a page script made them.
using Json = nlohmann::ordered_json;

inline constexpr Milliseconds DEFAULT_TIMEOUT = 30s;

/// A failed call. The text is the driver's message and never its call log, which can list the profile's cookies.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TimeoutError : public Error {
public:
    using Error::Error;
};

/// The tab, the browser or the driver has closed or crashed, so that trying again is pointless.
class TargetClosedError : public Error {
public:
    using Error::Error;
};

class Connection;
struct RemoteObject;

/// One of the driver's objects, and the connection that reaches it.
struct Channel {
    std::shared_ptr<Connection> connection;
    std::shared_ptr<const RemoteObject> object;

    /// Calls a method and returns its result, an empty object when there is none.
    Json call(std::string_view method, Json params, Milliseconds timeout = DEFAULT_TIMEOUT) const;

    /// A call that frees something. It is sent even when the job is cancelled, waits at most `timeout` for the reply
    /// and reports nothing.
    void release(std::string_view method, Json params, Milliseconds timeout = 0ms) const noexcept;

    /// The channel of the object that a {"guid": …} reference names.
    Channel resolve(const Json& reference) const;
};

}  // namespace quillbay::playwright
