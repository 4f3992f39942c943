#include "gui/marked_text.h"

namespace quillbay::gui {
namespace {

constexpr std::string_view WARN_START = "«";
constexpr std::string_view WARN_END = "»";

}  // namespace

void show_marked_text(const tk::Text& widget, std::string_view text) {
    widget.clear();
    while (true) {
        const auto start = text.find(WARN_START);
        const auto end = text.find(WARN_END, start);
        if (end == std::string_view::npos) break;
        widget.append(text.substr(0, start));
        widget.append(text.substr(0, end).substr(start + WARN_START.size()), WARN_TAG);
        text.remove_prefix(end + WARN_END.size());
    }
    widget.append(text);
}

}  // namespace quillbay::gui
