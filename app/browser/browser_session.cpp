/*
 * Starts Chrome on a persistent profile, picks the tab to work in and takes it to a mode's start
 * page. The session is built in member order, driver, context, page, since each needs the one
 * before it.
 */
#include "browser/browser_session.h"

#include "base/guard.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace quillbay {
namespace {

playwright::BrowserContext launch_chrome(const playwright::Driver& driver) {
    playwright::LaunchOptions options{.user_data_dir = platform::app_data_dir() / "browser_profile",
                                      .channel = "chrome",
                                      .viewport_width = 1400,
                                      .viewport_height = 900,
                                      .sandbox = platform::can_sandbox_browser()};
    std::filesystem::create_directories(options.user_data_dir);
    try {
        return driver.launch_persistent_context(options);
    } catch (const playwright::BrowserNotFoundError&) {
        // Only a missing Chrome leads to this second choice; other launch errors go straight to
        // the caller.
        options.executable = platform::find_chromium();
    }
    if (!options.executable) {
        throw ChromeLaunchError(
            "Quillbay Lite needs Google Chrome, which was not found on this computer.\n\n"
            "Install Google Chrome from https://www.google.com/chrome/ and start Quillbay Lite again.");
    }
    return driver.launch_persistent_context(options);
}

playwright::Page first_tab(const playwright::BrowserContext& context) {
    const auto pages = context.pages();
    // A persistent context can open with a tab already there, which is used before a second one is
    // added.
    return pages.empty() ? context.new_page() : pages.front();
}

}  // namespace

BrowserSession::BrowserSession() : context_(launch_chrome(driver_)), page_(first_tab(context_)) {}

BrowserSession::~BrowserSession() {
    context_.close(10s);
}

void navigate_mode(const playwright::Page& page, Mode mode) {
    page.go_to(start_page(mode));
    // The button is often absent, so a failed click must not fail the navigation. It can cost up
    // to 4 seconds.
    guarded([&] { page.get_by_role("button", "Accept all").first().click({.timeout = 4s}); });
}

}  // namespace quillbay
