/*
 * Asks which mode to work in, and gives none when the window is dismissed. The label of the
 * selected radio button is the only state: the choices write it to a string variable, and Continue
 * or Return turns it back into a Mode with `mode_for_label`. All of it happens inside `wait`, so
 * the callbacks may refer to the locals of the function.
 */
#include "gui/dialogs/modal_dialog.h"
#include "gui/dialogs/run_dialogs.h"
#include "gui/look.h"

namespace quillbay::gui {
namespace {

// Maps leaves the switch and shares the final return with a value outside the enumeration, so
// every path gives a text.
std::string_view description_of(Mode mode) {
    switch (mode) {
        case Mode::Local: return "Google Business / local listings";
        case Mode::LinkedIn: return "LinkedIn people search profiles";
        case Mode::Facebook: return "Facebook company / Pages search";
        case Mode::Maps: break;
    }
    return "Google Maps listings";
}

}  // namespace

std::optional<Mode> ask_bot_mode(const tk::Window& parent) {
    std::optional<Mode> result;
    const tk::StringVar chosen(parent, label_for_mode(Mode::Maps));
    const ModalDialog dialog(parent, "Choose a bot", {22, 18});
    // Stores the answer before it closes the window. Cancel only closes, which leaves `result`
    // empty.
    const auto on_continue = [&] {
        result = mode_for_label(chosen.get());
        dialog.close();
    };

    add_heading(dialog, "Which bot do you want to use?", 6);
    add_paragraph(dialog, "Chrome will open on the matching site. You can switch later from the Mode list.",
                  text_look(font(9), INK_SOFT), 400, 12);
    for (const auto mode : ALL_MODES) {
        add_choice(dialog, chosen, label_for_mode(mode), description_of(mode),
                   {.font_size = 10, .indent = 22, .spacing = 3});
    }
    const auto buttons = add_row(dialog, {{"pady", {16, 0}}});
    // The first widget packed to the right stands outermost, so Cancel comes to the left of
    // Continue.
    primary_button(buttons, "Continue", on_continue, {{"padx", 16}}).pack({{"side", "right"}});
    secondary_button(buttons, "Cancel", dialog.closer(), {{"padx", 12}}).pack({{"side", "right"}, {"padx", {0, 8}}});

    dialog.on_return(on_continue);
    dialog.top().force_focus();  // The program has no focus yet, and Windows would give it to the parent.
    dialog.wait({.from_parent = 40, .from_screen = 80});
    return result;
}

}  // namespace quillbay::gui
