#include "gui/rail.h"

#include "gui/look.h"
#include "gui/marked_text.h"
#include "gui/mode_texts.h"

namespace quillbay::gui {
namespace {

constexpr int MARGIN = 16;

tk::Frame make_frame(const tk::Window& root) {
    auto frame = tk::Frame(root, {{"bg", RAIL_BG}, {"width", 220}}).pack({{"side", "left"}, {"fill", "y"}});
    frame.run({"pack", "propagate", frame, false});
    tk::Label(frame, text_look(bold_font(16), WHITE, RAIL_BG) + tk::Options{{"text", "QUILLBAY LITE"}})
        .pack({{"anchor", "w"}, {"padx", 18}, {"pady", {22, 4}}});
    return frame;
}

void add_caption(const tk::Frame& rail, std::string_view text, const tk::Options& placement) {
    tk::Label(rail, text_look(bold_font(8), COPPER, RAIL_BG) + tk::Options{{"text", text}, {"anchor", "w"}})
        .pack(tk::Options{{"fill", "x"}} + placement);
}

tk::ttk::Combobox add_mode_list(const tk::Frame& rail, const tk::StringVar& mode_label, tk::Callback on_selected) {
    add_caption(rail, "MODE", {{"padx", MARGIN}, {"pady", {0, 4}}});
    Texts labels;
    for (const auto mode : ALL_MODES) labels.emplace_back(label_for_mode(mode));
    return choice_list(rail, mode_label, labels, std::move(on_selected))
        .pack({{"fill", "x"}, {"padx", MARGIN}, {"pady", {0, 14}}});
}

tk::Options filled_look() {
    return primary_button_look() + tk::Options{{"font", bold_font(10)}, {"bd", 0}, {"pady", 8}};
}

tk::Options outlined_look() {
    constexpr std::string_view ring = "#4A5563";
    return text_look(font(10), SURFACE, RAIL_BG) + tk::Options{{"activebackground", "#2A3544"},
                                                               {"activeforeground", WHITE},
                                                               {"relief", "solid"},
                                                               {"bd", 1},
                                                               {"highlightthickness", 1},
                                                               {"highlightbackground", ring},
                                                               {"highlightcolor", ring},
                                                               {"cursor", "hand2"},
                                                               {"pady", 7}};
}

tk::Button add_button(const tk::Frame& rail, std::string_view text, const tk::Callback& command,
                      const tk::Options& look) {
    return tk::Button(rail, look + tk::Options{{"text", text}, {"command", command}})
        .pack({{"fill", "x"}, {"padx", MARGIN}, {"pady", {0, 8}}});
}

tk::Text add_tips(const tk::Frame& rail) {
    add_caption(rail, "INSTRUCTIONS", {{"pady", {8, 6}}});
    const tk::Text tips(rail, text_look(font(9), RAIL_MUTED, RAIL_BG) + tk::Options{{"state", "disabled"},
                                                                                    {"wrap", "word"},
                                                                                    {"borderwidth", 0},
                                                                                    {"highlightthickness", 0},
                                                                                    {"padx", 0},
                                                                                    {"pady", 0},
                                                                                    {"cursor", "arrow"}});
    tips.configure_tag(WARN_TAG, {{"font", bold_font(9)}, {"foreground", COPPER}});
    // How many lines the text needs depends on the font, so the box takes all that is left of the rail.
    return tips.pack({{"fill", "both"}, {"expand", true}});
}

}  // namespace

Rail::Rail(const tk::Window& root, const tk::StringVar& mode_label, const Commands& commands)
    : frame_(make_frame(root)),
      mode_combo_(add_mode_list(frame_, mode_label, commands.mode_selected)),
      start_button_(add_button(frame_, "Start", commands.start, filled_look())),
      stop_button_(add_button(frame_, "Stop", commands.stop, outlined_look())),
      clear_button_(add_button(frame_, "Clear results", commands.clear_results, outlined_look())),
      export_button_(add_button(frame_, "Export", commands.export_data, outlined_look())),
      tips_(add_tips(frame_)) {}

void Rail::enable(const Availability& available) const {
    start_button_.configure(enabled_if(available.start));
    stop_button_.configure(enabled_if(available.stop));
    export_button_.configure(enabled_if(available.export_data));
    mode_combo_.configure({{"state", available.select_mode ? "readonly" : "disabled"}});
}

void Rail::show_tips(Mode mode) const {
    show_marked_text(tips_, rail_tips_for_mode(mode));
}

}  // namespace quillbay::gui
