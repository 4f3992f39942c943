// The user's Chrome, with the program's own persistent profile.
#pragma once

#include "browser/automation_loop.h"
#include "model/modes.h"
#include "playwright/driver.h"

namespace quillbay {

/// No Chrome is installed. The text tells the user what to do.
class ChromeLaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Owns the driver and the Chrome window, and closes both when it ends.
class BrowserSession {
public:
    /// Opens Chrome with one tab. Throws ChromeLaunchError when there is none to open, and another error, with the
    /// reason, when it does not start.
    BrowserSession();

    /// Takes less than 15 seconds, even with a frozen browser.
    ~BrowserSession();

    const playwright::Driver& driver() const { return driver_; }
    const playwright::BrowserContext& context() const { return context_; }

    /// The tab in which the user searches.
    const playwright::Page& page() const { return page_; }

private:
    playwright::Driver driver_;
    playwright::BrowserContext context_;
    playwright::Page page_;
};

/// Takes the tab to the mode's start page, and accepts the cookie question when one shows.
void navigate_mode(const playwright::Page& page, Mode mode);

/// What the window and the engine share of the session. Use `page` and `context` in jobs of `automation`.
struct PageRef {
    playwright::Page page;
    playwright::BrowserContext context;
    AutomationLoop& automation;
};

}  // namespace quillbay
