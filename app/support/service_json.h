// Reading the web service's answers, in which any member may hold any value. Only this folder includes it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quillbay {

using ServiceJson = nlohmann::ordered_json;

/// The object that `body` holds. None for any other value, for what is no JSON, and for an object that is deeper or
/// larger than any real answer.
std::optional<ServiceJson> parse_service_object(std::string_view body);

/// The member as text: a string as it stands, anything else like {'email': ['too long', None]}. A member that is
/// missing, null, false, zero or empty gives the empty text.
std::string member_text(const ServiceJson& object, const std::string& name);

}  // namespace quillbay
