#include "support/service_json.h"

#include <stdexcept>

#include "base/guard.h"
#include "base/text.h"

namespace quillbay {
namespace {

// Copying and printing a value recurse, and filling an object takes quadratic time.
constexpr int MAX_DEPTH = 64;
constexpr int MAX_PARSE_EVENTS = 20'000;

std::string in_quotes(const std::string& text) {
    return '\'' + text + '\'';
}

std::string printed_form(const ServiceJson& value) {
    if (value.is_null()) return "None";
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_string()) return in_quotes(value.get<std::string>());
    if (value.is_number()) return value.dump();

    Texts elements;
    for (const auto& element : value.items()) {
        elements.push_back((value.is_object() ? in_quotes(element.key()) + ": " : "") + printed_form(element.value()));
    }
    return value.is_object() ? '{' + join(elements, ", ") + '}' : '[' + join(elements, ", ") + ']';
}

}  // namespace

std::optional<ServiceJson> parse_service_object(std::string_view body) {
    int events = 0;
    const auto within_limits = [&](int depth, ServiceJson::parse_event_t, const ServiceJson&) {
        if (depth > MAX_DEPTH || ++events > MAX_PARSE_EVENTS) throw std::length_error("The answer is too large.");
        return true;
    };
    auto value = guarded([&] { return ServiceJson::parse(sanitize_utf8(body), within_limits); });
    if (!value.is_object()) return std::nullopt;
    return value;
}

std::string member_text(const ServiceJson& object, const std::string& name) {
    const auto member = object.find(name);
    if (member == object.end() || member->empty() || *member == false || *member == 0) return "";
    return member->is_string() ? member->get<std::string>() : printed_form(*member);
}

}  // namespace quillbay
