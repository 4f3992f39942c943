#include "support/version_precedence.h"

#include <array>
#include <variant>
#include <vector>

#include "base/text.h"

namespace quillbay {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

/// A whole number of any size. Without leading zeros, the longer one is the greater.
struct Number {
    std::size_t length = 0;
    std::string digits;

    auto operator<=>(const Number&) const = default;  // NOLINT(modernize-use-nullptr): misreads <=>
};

/// A variant ranks by its alternative first, so every number comes before every word.
using Identifier = std::variant<Number, std::string>;

/// The members stand in the order in which they decide.
struct SemVer {
    std::array<Number, 3> core;
    bool is_release = true;
    std::vector<Identifier> pre_release;

    auto operator<=>(const SemVer&) const = default;  // NOLINT(modernize-use-nullptr): misreads <=>
};

Number number_in(std::string text) {
    std::erase_if(text, [](char c) { return !is_digit(c); });
    text.erase(0, text.find_first_not_of('0'));
    return {text.size(), std::move(text)};
}

SemVer parse_semver(std::string_view value) {
    const auto text = split(bare_version(value), "+").front();
    const auto hyphen = text.find('-');

    SemVer version{.is_release = hyphen == std::string::npos};
    auto core = split(text.substr(0, hyphen), ".");
    core.resize(version.core.size());
    std::ranges::transform(core, version.core.begin(), number_in);
    if (version.is_release) return version;

    for (const auto& piece : split(text.substr(hyphen + 1), ".")) {
        if (piece.empty()) continue;
        version.pre_release.push_back(std::ranges::all_of(piece, is_digit) ? Identifier(number_in(piece)) : piece);
    }
    return version;
}

}  // namespace

std::string bare_version(std::string_view version) {
    auto text = trim(version);
    text.erase(0, text.find_first_not_of("vV"));
    return text;
}

std::weak_ordering compare_versions(std::string_view left, std::string_view right) {
    return parse_semver(left) <=> parse_semver(right);
}

bool is_newer(std::string_view remote, std::string_view current) {
    return std::is_gt(compare_versions(remote, current));
}

bool is_below_minimum(std::string_view current, std::string_view minimum) {
    return !trim(minimum).empty() && is_newer(minimum, current);
}

}  // namespace quillbay
