#include "playwright/page.h"

#include <fmt/format.h>

#include "playwright/connection.h"
#include "playwright/script_value.h"

namespace quillbay::playwright {
namespace {

constexpr std::string_view DOM_CONTENT_LOADED = "domcontentloaded";

}  // namespace

Page::Page(Channel page) : page_(std::move(page)), frame_(page_.resolve(page_.object->initializer.at("mainFrame"))) {}

std::string Page::url() const {
    return frame_.connection->inspect([this] { return frame_.object->url; });
}

std::string Page::title() const {
    return frame_.call("title", {}).at("value");
}

void Page::go_to(std::string_view url, Milliseconds timeout) const {
    auto& connection = *frame_.connection;
    const auto& frame = *frame_.object;
    const auto before = connection.inspect([&] { return frame.navigations; });
    try {
        frame_.call("goto", {{"url", url}, {"waitUntil", DOM_CONTENT_LOADED}}, timeout);
    } catch (const Error& error) {
        // Chrome is now on its way to its error page, which would interrupt a navigation that came straight after.
        if (contains(error.what(), "net::ERR_")) {
            connection.wait_until([&] { return frame.gone || frame.navigations != before; }, 2s);
        }
        throw;
    }
}

void Page::go_back(Milliseconds timeout) const {
    page_.call("goBack", {{"waitUntil", DOM_CONTENT_LOADED}}, timeout);
}

void Page::wait_for_load_state(Milliseconds timeout) const {
    const bool ended = page_.connection->wait_until(
        [this] { return page_.object->gone || frame_.object->load_states.contains(DOM_CONTENT_LOADED); }, timeout);
    if (is_gone()) throw TargetClosedError("Target page, context or browser has been closed");
    if (!ended) throw TimeoutError(fmt::format("Timeout {}ms exceeded.", timeout.count()));
}

void Page::wait_for_selector(std::string_view selector, Milliseconds timeout) const {
    frame_.call("waitForSelector", {{"selector", selector}, {"omitReturnValue", true}}, timeout);
}

Locator Page::locator(std::string_view selector) const {
    return {frame_, std::string(selector)};
}

Locator Page::get_by_role(std::string_view role, std::string_view name) const {
    const auto escaped = replace_all(replace_all(name, "\\", "\\\\"), "\"", "\\\"");
    return locator(fmt::format(R"(internal:role={}[name="{}"i])", role, escaped));
}

Json Page::evaluate(std::string_view script) const {
    return evaluate(script, nullptr);
}

Json Page::evaluate(std::string_view script, const Json& argument) const {
    return script_result(frame_.call("evaluateExpression", script_params(script, argument)));
}

void Page::mouse_wheel(double delta_x, double delta_y) const {
    page_.call("mouseWheel", {{"deltaX", delta_x}, {"deltaY", delta_y}});
}

void Page::keyboard_press(std::string_view key) const {
    page_.call("keyboardPress", {{"key", key}});
}

bool Page::is_alive() const {
    if (is_gone()) return false;
    try {
        frame_.call("evaluateExpression", script_params("0", nullptr), 5s);
        return true;
    } catch (const TargetClosedError&) {
        return false;
    } catch (const Error&) {
        // A busy or navigating tab fails in the same ways as a dying one, whose last event is then on its way.
        return !page_.connection->wait_until([this] { return page_.object->gone; }, 500ms);
    }
}

void Page::close() const noexcept {
    page_.release("close", {}, 5s);
}

bool Page::is_gone() const {
    return page_.connection->inspect([this] { return page_.object->gone; });
}

}  // namespace quillbay::playwright
