// The frame of the run dialogs, and the widgets that several of them are made of.
#pragma once

#include "tk/variable.h"
#include "tk/widgets.h"

namespace quillbay::gui {

/// A window of fixed size over its parent, which holds the grab and which Escape and the close button dismiss.
/// A dialog is a function that fills `body`, calls `wait` and returns what its callbacks have stored.
class ModalDialog {
public:
    struct Margins {
        int x;
        int y;
    };

    /// The least distance of the window's corner from its parent's, and from the screen's.
    struct Clearance {
        std::optional<int> from_parent;
        int from_screen;
    };

    ModalDialog(const tk::Window& parent, std::string_view title, Margins margins);
    ~ModalDialog();
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    const tk::Window& top() const { return top_; }
    const tk::Frame& body() const { return body_; }

    /// What Return does, wherever the focus is.
    void on_return(tk::Callback callback) const { top_.bind("<Return>", std::move(callback)); }

    void close() const { top_.destroy(); }
    tk::Callback closer() const;

    /// Places the window and handles events until it is closed. Throws tk::ApplicationClosed when the program ends
    /// meanwhile.
    void wait(Clearance clearance = {std::nullopt, 0}) const;

private:
    tk::Window parent_;
    tk::Toplevel top_;
    tk::ScopedGrab grab_{top_};
    tk::Frame body_;
};

/// These two are for the caller to pack. `options` wins over their usual look.
tk::Button primary_button(const tk::Widget& parent, std::string_view text, tk::Callback command,
                          const tk::Options& options = {});
tk::Button secondary_button(const tk::Widget& parent, std::string_view text, tk::Callback command,
                            const tk::Options& options = {});

// Each of the following adds a row to the dialog's body.

tk::Frame add_row(const ModalDialog& dialog, const tk::Options& placement = {});
void add_heading(const ModalDialog& dialog, std::string_view text, int space_below);

/// A text in the given text_look that wraps at `width` pixels; 0 for no wrapping.
void add_paragraph(const ModalDialog& dialog, std::string_view text, const tk::Options& look, int width,
                   int space_below = 10);

struct Note {
    std::string_view caption;
    std::string_view text;
    std::string_view caption_color;
    std::string_view text_color;
    std::string_view background;
    std::string_view border;
};

void add_note(const ModalDialog& dialog, const Note& note, int space_below);

struct ChoiceStyle {
    int font_size;
    int indent;  ///< Of the description.
    int spacing;
};

/// A radio button, whose value is its label, above a line of small print.
tk::Radiobutton add_choice(const ModalDialog& dialog, const tk::StringVar& chosen, std::string_view label,
                           std::string_view description, ChoiceStyle style);

/// An entry with Continue beside it and Cancel below. Continue and Return hand the text to `accept`, and close the
/// dialog when that returns true.
void add_entry_form(const ModalDialog& dialog, std::string_view initial_text,
                    std::function<bool(const std::string&)> accept);

}  // namespace quillbay::gui
