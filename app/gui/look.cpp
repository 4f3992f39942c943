#include "gui/look.h"

#include "base/guard.h"

namespace quillbay::gui {
namespace {

constexpr std::string_view PREFERRED_FAMILY = "Segoe UI";
constexpr std::string_view STAND_IN_FAMILY = "Open Sans";

std::string_view font_family = PREFERRED_FAMILY;

}  // namespace

void choose_font_family(const tk::Widget& any_widget) {
    const bool installed = is_one_of(PREFERRED_FAMILY, any_widget.run_for_list({"font", "families"}));
    font_family = installed ? PREFERRED_FAMILY : STAND_IN_FAMILY;
}

tk::Value font(int size) {
    return {font_family, size};
}

tk::Value bold_font(int size) {
    return {font_family, size, "bold"};
}

void apply_theme(const tk::Widget& any_widget) {
    guarded([&] { any_widget.run({"ttk::style", "theme", "use", "clam"}); });

    const auto style = [&](std::string_view verb, std::string_view name, const tk::Options& options) {
        any_widget.run({"ttk::style", verb, name}, options);
    };
    style("configure", "Finch.Treeview",
          {{"background", FIELD_BG},
           {"fieldbackground", FIELD_BG},
           {"foreground", INK},
           {"rowheight", 24},
           {"borderwidth", 0},
           {"font", font(9)}});
    style("map", "Finch.Treeview", {{"background", {"selected", "#D9C4B0"}}});
    style("configure", "Finch.Treeview.Heading",
          {{"background", CONTROL_BG}, {"foreground", INK}, {"relief", "flat"}, {"font", bold_font(9)}});
    style("map", "Finch.Treeview.Heading", {{"background", {"active", "#DDD4C4"}}});
    style("configure", "Finch.TCombobox",
          {{"fieldbackground", FIELD_BG}, {"background", CONTROL_BG}, {"foreground", INK}, {"arrowsize", 14}});
    for (const auto* name : {"Finch.Vertical.TScrollbar", "Finch.Horizontal.TScrollbar"}) {
        style("configure", name,
              {{"background", CONTROL_BG}, {"troughcolor", SURFACE}, {"borderwidth", 0}, {"arrowsize", 12}});
    }
}

tk::Options text_look(tk::Value text_font, std::string_view color, std::string_view background) {
    return {{"font", std::move(text_font)}, {"fg", color}, {"bg", background}};
}

tk::Options choice_look(tk::Value text_font, std::string_view background) {
    // X11 would draw a grey ring around the button while it has no focus.
    return text_look(std::move(text_font), INK, background) +
           tk::Options{{"activebackground", background}, {"highlightbackground", background}};
}

tk::Options primary_button_look() {
    return {{"bg", COPPER},     {"fg", WHITE},      {"activebackground", COPPER_HOVER}, {"activeforeground", WHITE},
            {"relief", "flat"}, {"cursor", "hand2"}};
}

tk::ttk::Combobox choice_list(const tk::Widget& parent, const tk::StringVar& chosen, const Texts& choices,
                              tk::Callback on_selected) {
    tk::ttk::Combobox list(
        parent, {{"textvariable", chosen}, {"values", choices}, {"state", "readonly"}, {"style", "Finch.TCombobox"}});
    list.bind("<<ComboboxSelected>>", std::move(on_selected));
    return list;
}

}  // namespace quillbay::gui
