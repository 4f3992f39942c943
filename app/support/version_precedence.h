// The order of versions by Semantic Versioning 2.0.0. No text is rejected: "v1.2", "1.2.0.9" and "1.2x" all read as
// 1.2.0, a text without digits as 0.0.0. Numbers may have any length.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace quillbay {

/// The version without white space at its ends and without any leading "v" or "V".
std::string bare_version(std::string_view version);

std::weak_ordering compare_versions(std::string_view left, std::string_view right);

bool is_newer(std::string_view remote, std::string_view current);

/// A blank minimum is no minimum.
bool is_below_minimum(std::string_view current, std::string_view minimum);

}  // namespace quillbay
