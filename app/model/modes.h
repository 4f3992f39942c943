#pragma once

#include <array>
#include <string_view>

namespace quillbay {

/// What a run scrapes. `Local` is Google's local finder, which the user knows as "Google Business".
enum class Mode { Maps, Local, LinkedIn, Facebook };

/// In the order in which the user is offered them.
inline constexpr std::array ALL_MODES{Mode::Maps, Mode::Local, Mode::LinkedIn, Mode::Facebook};

/// The identifier in stored files: "maps", "local", "linkedin" or "facebook".
std::string_view mode_id(Mode mode);

std::string_view label_for_mode(Mode mode);

/// Any text that is no mode's label counts as Maps.
Mode mode_for_label(std::string_view label);

/// Where Chrome opens for the user to search.
std::string_view start_page(Mode mode);

}  // namespace quillbay
