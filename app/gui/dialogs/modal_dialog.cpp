/*
 * The common frame of the modal dialogs and the helpers that fill it. A dialog is constructed
 * first, then filled from top to bottom in the order of the helper calls, and last shown with
 * wait(), which blocks until the window is destroyed. Escape, the window's close button and
 * closer() all lead to close(), which thereby ends wait(). Answers travel through variables that
 * the callers' commands set before they close the dialog.
 */
#include "gui/dialogs/modal_dialog.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>

#include "base/guard.h"
#include "gui/look.h"

namespace quillbay::gui {

ModalDialog::ModalDialog(const tk::Window& parent, std::string_view title, Margins margins)
    : parent_(parent),
      top_(parent, {{"bg", SURFACE}}),
      body_(top_, {{"bg", SURFACE}, {"padx", margins.x}, {"pady", margins.y}}) {
    top_.wm("title", {title});
    top_.wm("transient", {parent});
    top_.wm("resizable", {false, false});
    top_.focus();
    top_.bind("<Escape>", closer());
    top_.on_close(closer());
    body_.pack({{"fill", "both"}, {"expand", true}});
}

// Removes the window also when an exception skips wait(). An exception that left a destructor
// would end the program, hence guarded(). After a normal wait() the window is already gone, so
// close() has to cope with that.
ModalDialog::~ModalDialog() {
    guarded([this] { close(); });
}

// The callback holds `this`, so it must not be called once the dialog object is gone.
tk::Callback ModalDialog::closer() const {
    return [this] { close(); };
}

void ModalDialog::wait(Clearance clearance) const {
    // Tk works out the layout when idle. Without this call the window's size would not yet be
    // known, and the position would be wrong.
    top_.update_idletasks();
    const auto position = [&](std::string_view origin, std::string_view extent, double divisor) {
        // Half of the spare width goes to the left, and a third of the spare height above. With a
        // parent 1000 wide at x = 100 and a dialog 400 wide, the offset is 300 and x is 400. A
        // dialog larger than its parent gives a negative offset, which floor() rounds away from
        // zero: -50.5 becomes -51.
        const auto offset = static_cast<int>(std::floor((parent_.winfo(extent) - top_.winfo(extent)) / divisor));
        // Without a clearance from the parent, INT_MIN leaves the offset as it is. The clearance
        // from the screen is applied last and so wins over the other.
        return std::max(parent_.winfo(origin) + std::max(offset, clearance.from_parent.value_or(INT_MIN)),
                        clearance.from_screen);
    };
    // Gives only a position, so the size still follows from the content.
    top_.wm("geometry", {fmt::format("+{}+{}", position("rootx", "width", 2), position("rooty", "height", 3))});
    top_.wait_until_destroyed();
}

tk::Button primary_button(const tk::Widget& parent, std::string_view text, tk::Callback command,
                          const tk::Options& options) {
    const tk::Options own{{"text", text}, {"command", std::move(command)}, {"font", bold_font(10)}, {"padx", 14}};
    // The caller's options are added last, so that they can replace the defaults, such as the
    // font.
    return tk::Button(parent, primary_button_look() + own + options);
}

tk::Button secondary_button(const tk::Widget& parent, std::string_view text, tk::Callback command,
                            const tk::Options& options) {
    const tk::Options own{
        {"text", text}, {"command", std::move(command)}, {"relief", "solid"}, {"bd", 1}, {"cursor", "hand2"}};
    return tk::Button(parent, text_look(font(9)) + own + options);
}

tk::Frame add_row(const ModalDialog& dialog, const tk::Options& placement) {
    return tk::Frame(dialog.body(), {{"bg", SURFACE}}).pack(tk::Options{{"fill", "x"}} + placement);
}

void add_heading(const ModalDialog& dialog, std::string_view text, int space_below) {
    // A width of 0 turns wrapping off: Tk then breaks the text only at its newlines.
    add_paragraph(dialog, text, text_look(bold_font(11)), 0, space_below);
}

void add_paragraph(const ModalDialog& dialog, std::string_view text, const tk::Options& look, int width,
                   int space_below) {
    tk::Label(dialog.body(), look + tk::Options{{"text", text}, {"wraplength", width}, {"justify", "left"}})
        .pack({{"anchor", "w"}, {"pady", {0, space_below}}});
}

void add_note(const ModalDialog& dialog, const Note& note, int space_below) {
    const auto card = add_row(dialog, {{"pady", {0, space_below}}});
    card.configure({{"bg", note.background},
                    {"padx", 10},
                    {"pady", 8},
                    {"highlightthickness", 1},
                    {"highlightbackground", note.border}});
    tk::Label(card, text_look(bold_font(9), note.caption_color, note.background) + tk::Options{{"text", note.caption}})
        .pack({{"anchor", "w"}});
    tk::Label(card, text_look(font(8), note.text_color, note.background) +
                        tk::Options{{"text", note.text}, {"wraplength", 400}, {"justify", "left"}})
        .pack({{"anchor", "w"}, {"pady", {2, 0}}});
}

tk::Radiobutton add_choice(const ModalDialog& dialog, const tk::StringVar& chosen, std::string_view label,
                           std::string_view description, ChoiceStyle style) {
    const auto row = add_row(dialog, {{"pady", style.spacing}});
    // The label doubles as the value, so `chosen` holds the label of the marked button.
    const tk::Options own{{"text", label}, {"value", label}, {"variable", chosen}, {"selectcolor", SURFACE}};
    auto button = tk::Radiobutton(row, choice_look(bold_font(style.font_size)) + own).pack({{"anchor", "w"}});
    tk::Label(row, text_look(font(8), INK_FAINT) + tk::Options{{"text", description}})
        .pack({{"anchor", "w"}, {"padx", {style.indent, 0}}});
    return button;
}

void add_entry_form(const ModalDialog& dialog, std::string_view initial_text,
                    std::function<bool(const std::string&)> accept) {
    const auto row = add_row(dialog);
    const auto entry = tk::Entry(row, {{"font", font(11)}, {"width", 12}}).pack({{"side", "left"}});
    entry.append(initial_text);
    entry.focus_and_select();

    // Copied into both the button and the Return key, each with its own copy of `accept`, which
    // should therefore keep no state of its own. The dialog is held by reference and must outlive
    // both.
    const auto on_continue = [&dialog, entry, accept = std::move(accept)] {
        if (accept(entry.get())) dialog.close();
    };
    primary_button(row, "Continue", on_continue).pack({{"side", "left"}, {"padx", {10, 0}}});
    secondary_button(dialog.body(), "Cancel", dialog.closer()).pack({{"anchor", "e"}, {"pady", {12, 0}}});
    dialog.on_return(on_continue);
}

}  // namespace quillbay::gui
