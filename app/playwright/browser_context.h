#pragma once

#include <vector>

#include "playwright/page.h"
#include "playwright/request_context.h"

namespace quillbay::playwright {

/// A running browser with its profile.
class BrowserContext {
public:
    explicit BrowserContext(Channel context) : context_(std::move(context)) {}

    /// The open tabs, oldest first, those that the user opened included.
    std::vector<Page> pages() const;
    Page new_page() const;

    /// Requests that carry the profile's cookies and the browser's user agent.
    RequestContext request() const;

    /// Lets the browser save its profile and end. Ignores every error.
    void close(Milliseconds timeout) const noexcept;

private:
    Channel context_;
};

}  // namespace quillbay::playwright
