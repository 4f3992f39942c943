#include "playwright/locator.h"

#include <fmt/format.h>

#include "playwright/script_value.h"

namespace quillbay::playwright {
namespace {

std::string_view state_name(ElementState state) {
    return state == ElementState::Visible ? "visible" : "attached";
}

/// Frees an element handle in the driver, however the call on it ends.
struct ElementHandle {
    Channel channel;
    ~ElementHandle() { channel.release("dispose", {}); }
};

}  // namespace

Locator::Locator(Channel frame, std::string selector) : frame_(std::move(frame)), selector_(std::move(selector)) {}

Locator Locator::locator(std::string_view selector) const {
    return {frame_, fmt::format("{} >> {}", selector_, selector)};
}

Locator Locator::nth(int index) const {
    return locator(fmt::format("nth={}", index));
}

Locator Locator::filter_has(std::string_view selector) const {
    return locator("internal:has=" + Json(sanitize_utf8(selector)).dump());
}

Locator Locator::filter_has_text(std::string_view pattern) const {
    // Quotes and ">>" would be taken for the selector's own syntax.
    std::string escaped;
    for (const char c : pattern) {
        if (contains("\"'`>/", {&c, 1})) escaped += '\\';
        escaped += c;
    }
    return locator("internal:has-text=/" + escaped + "/i");
}

int Locator::count() const {
    return frame_.call("queryCount", {{"selector", selector_}}).at("value");
}

bool Locator::is_visible() const {
    return call_strict("isVisible", {}, DEFAULT_TIMEOUT).at("value");
}

std::vector<Locator> Locator::all() const {
    std::vector<Locator> matches;
    for (int index = 0, total = count(); index < total; ++index) matches.push_back(nth(index));
    return matches;
}

Texts Locator::all_inner_texts() const {
    auto params = script_params("elements => elements.map(element => element.innerText)", nullptr);
    params["selector"] = selector_;
    return as_texts(script_result(frame_.call("evalOnSelectorAll", std::move(params))));
}

std::string Locator::inner_text(Milliseconds timeout) const {
    return call_strict("innerText", {}, timeout).at("value");
}

std::string Locator::input_value(Milliseconds timeout) const {
    return call_strict("inputValue", {}, timeout).at("value");
}

OptionalText Locator::get_attribute(std::string_view name, Milliseconds timeout) const {
    const auto result = call_strict("getAttribute", {{"name", name}}, timeout);
    if (!result.contains("value")) return std::nullopt;
    return as_text(result["value"]);
}

std::optional<BoundingBox> Locator::bounding_box(Milliseconds timeout) const {
    const auto result = call_on_element("boundingBox", {}, timeout);
    if (!result.contains("value")) return std::nullopt;
    const auto& box = result["value"];
    return BoundingBox{box.at("x"), box.at("y"), box.at("width"), box.at("height")};
}

void Locator::wait_for(ElementState state, Milliseconds timeout) const {
    call_strict("waitForSelector", {{"state", state_name(state)}, {"omitReturnValue", true}}, timeout);
}

void Locator::click(const ClickOptions& options) const {
    call_strict("click", {{"force", options.force}}, options.timeout);
}

void Locator::scroll_into_view_if_needed(Milliseconds timeout) const {
    call_on_element("scrollIntoViewIfNeeded", {}, timeout);
}

Json Locator::evaluate(std::string_view script) const {
    return evaluate(script, nullptr);
}

Json Locator::evaluate(std::string_view script, const Json& argument, Milliseconds timeout) const {
    return script_result(call_on_element("evaluateExpression", script_params(script, argument), timeout));
}

Json Locator::call_strict(std::string_view method, Json params, Milliseconds timeout) const {
    params["selector"] = selector_;
    params["strict"] = true;
    return frame_.call(method, std::move(params), timeout);
}

Json Locator::call_on_element(std::string_view method, Json params, Milliseconds timeout) const {
    const auto end = std::chrono::steady_clock::now() + timeout;
    const auto found = call_strict("waitForSelector", {{"state", "attached"}}, timeout);
    const ElementHandle element{frame_.resolve(found.at("element"))};
    const auto left = std::chrono::ceil<Milliseconds>(end - std::chrono::steady_clock::now());
    return element.channel.call(method, std::move(params), left);
}

}  // namespace quillbay::playwright
