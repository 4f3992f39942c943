#include "model/modes.h"

namespace quillbay {
namespace {

struct ModeTexts {
    std::string_view id;
    std::string_view label;
    std::string_view start_page;
};

constexpr std::array<ModeTexts, ALL_MODES.size()> MODE_TEXTS{{
    {"maps", "Maps", "https://www.google.com/maps"},
    {"local", "Google Business", "https://www.google.com/webhp?tbm=lcl&hl=en"},
    {"linkedin", "LinkedIn", "https://www.linkedin.com/search/results/people/"},
    {"facebook", "Facebook Pages", "https://www.facebook.com/"},
}};

const ModeTexts& texts_of(Mode mode) {
    return MODE_TEXTS.at(static_cast<std::size_t>(mode));
}

}  // namespace

std::string_view mode_id(Mode mode) {
    return texts_of(mode).id;
}

std::string_view label_for_mode(Mode mode) {
    return texts_of(mode).label;
}

Mode mode_for_label(std::string_view label) {
    for (const auto mode : ALL_MODES) {
        if (label_for_mode(mode) == label) return mode;
    }
    return Mode::Maps;
}

std::string_view start_page(Mode mode) {
    return texts_of(mode).start_page;
}

}  // namespace quillbay
