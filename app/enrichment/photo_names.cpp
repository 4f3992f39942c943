#include "enrichment/photo_names.h"

#include <fmt/format.h>

#include "base/regex.h"

namespace quillbay {
namespace {

constexpr std::size_t MAX_NAME_LENGTH = 40;

/// Tabs and line breaks are control characters too, but they part words as a blank does.
const Regex FORBIDDEN(R"([\\/*?:"<>|]|(?!\s)\p{Cc})");
const Regex WHITE_SPACE(R"(\s+)");

std::string sanitize_filename(std::string_view name) {
    const auto cleaned = trim(WHITE_SPACE.replace_all(FORBIDDEN.replace_all(name, ""), "_"), "_");
    return cleaned.empty() ? "listing" : text_prefix(cleaned, MAX_NAME_LENGTH);
}

}  // namespace

std::string photo_file_name(std::optional<std::int64_t> id, const OptionalText& name) {
    return fmt::format("{}_{}.jpg", id.value_or(0), has_text(name) ? sanitize_filename(*name) : "profile");
}

}  // namespace quillbay
