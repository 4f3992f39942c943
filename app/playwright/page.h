#pragma once

#include <string>

#include "playwright/locator.h"

namespace quillbay::playwright {

/// One tab. All navigation waits for "domcontentloaded"; an HTTP error status is no failure.
class Page {
public:
    explicit Page(Channel page);

    /// The current address, without a call. A closed tab keeps its last one.
    std::string url() const;
    std::string title() const;

    /// After a network error the tab shows Chrome's error page, and is ready for the next navigation.
    void go_to(std::string_view url, Milliseconds timeout = DEFAULT_TIMEOUT) const;

    /// Without any history this does nothing.
    void go_back(Milliseconds timeout = DEFAULT_TIMEOUT) const;

    /// Waits until the current document has reached "domcontentloaded".
    void wait_for_load_state(Milliseconds timeout = DEFAULT_TIMEOUT) const;

    /// Waits until the first match is visible.
    void wait_for_selector(std::string_view selector, Milliseconds timeout = DEFAULT_TIMEOUT) const;

    Locator locator(std::string_view selector) const;

    /// The elements of an ARIA role whose accessible name contains `name`, in any letter case.
    Locator get_by_role(std::string_view role, std::string_view name) const;

    /// Calls a page script with the argument. See script_value.h.
    Json evaluate(std::string_view script) const;
    Json evaluate(std::string_view script, const Json& argument) const;

    /// Scrolls whatever lies under the pointer, and returns before the page has moved.
    void mouse_wheel(double delta_x, double delta_y) const;
    void keyboard_press(std::string_view key) const;

    /// False once the tab has closed or crashed, or the browser or the driver is gone. This asks the tab itself, so
    /// true means that it outlived every earlier call.
    bool is_alive() const;

    /// Ignores every error, and closes the tab even when the job is cancelled.
    void close() const noexcept;

private:
    bool is_gone() const;

    Channel page_;
    Channel frame_;
};

}  // namespace quillbay::playwright
