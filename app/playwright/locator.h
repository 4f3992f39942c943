#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "playwright/common.h"

namespace quillbay::playwright {

enum class ElementState { Visible, Attached };

struct BoundingBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct ClickOptions {
    Milliseconds timeout = DEFAULT_TIMEOUT;
    bool force = false;  ///< Does not wait for the element to be clickable; whatever covers it gets the click.
};

/// A selector in a tab. It is resolved anew by each call, and making one costs no call. The calls on one element wait
/// for it to exist, and fail at once when several match: narrow with `first` or `nth`.
class Locator {
public:
    Locator(Channel frame, std::string selector);

    Locator locator(std::string_view selector) const;
    Locator first() const { return nth(0); }
    Locator nth(int index) const;

    /// The matches that contain a match of `selector`.
    Locator filter_has(std::string_view selector) const;

    /// The matches whose text matches a JavaScript pattern, in any letter case.
    Locator filter_has_text(std::string_view pattern) const;

    /// These look at the page as it is, without waiting.
    int count() const;
    bool exists() const { return count() > 0; }
    bool is_visible() const;
    std::vector<Locator> all() const;
    Texts all_inner_texts() const;

    std::string inner_text(Milliseconds timeout = DEFAULT_TIMEOUT) const;
    std::string input_value(Milliseconds timeout = DEFAULT_TIMEOUT) const;
    OptionalText get_attribute(std::string_view name, Milliseconds timeout = DEFAULT_TIMEOUT) const;

    /// None when the element is not rendered.
    std::optional<BoundingBox> bounding_box(Milliseconds timeout = DEFAULT_TIMEOUT) const;

    void wait_for(ElementState state, Milliseconds timeout = DEFAULT_TIMEOUT) const;
    void click(const ClickOptions& options = {}) const;
    void scroll_into_view_if_needed(Milliseconds timeout = DEFAULT_TIMEOUT) const;

    /// Calls a page script with the element and the argument. See script_value.h.
    Json evaluate(std::string_view script) const;
    Json evaluate(std::string_view script, const Json& argument, Milliseconds timeout = DEFAULT_TIMEOUT) const;

private:
    Json call_strict(std::string_view method, Json params, Milliseconds timeout) const;
    Json call_on_element(std::string_view method, Json params, Milliseconds timeout) const;

    Channel frame_;
    std::string selector_;
};

}  // namespace quillbay::playwright
