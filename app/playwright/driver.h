#pragma once

#include <filesystem>
#include <optional>

#include "playwright/browser_context.h"
#include "playwright/request_context.h"

namespace quillbay::playwright {

/// The browser that a launch names is not installed.
class BrowserNotFoundError : public Error {
public:
    using Error::Error;
};

struct LaunchOptions {
    std::filesystem::path user_data_dir;
    std::string channel;
    std::optional<std::filesystem::path> executable;  ///< Wins over the channel.
    int viewport_width = 0;
    int viewport_height = 0;
    bool sandbox = true;
};

/// One Playwright driver, run by the Node in the folder driver/ beside the program. Whatever it made ends with it:
/// its browser closes, and calls on handles that outlive it throw TargetClosedError.
class Driver {
public:
    Driver();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Starts a visible browser.
    BrowserContext launch_persistent_context(const LaunchOptions& options) const;

    /// A request context that shares nothing with any browser.
    RequestContext new_request_context(const HttpHeaders& extra_headers = {}) const;

    int process_id() const;

private:
    Channel playwright_;
};

}  // namespace quillbay::playwright
