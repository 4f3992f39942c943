// The kinds of widget. Each is made with its parent and its options, and `pack` and `grid` return it, so that
//
//     auto row = tk::Frame(body, {{"bg", SURFACE}}).pack({{"fill", "x"}, {"pady", {16, 0}}});
//
// is one statement. A command that has no method here goes through Widget::call.
//
// A frame inside a frame needs its options, if only {}: `tk::Frame(other_frame)` is a copy of the handle.
#pragma once

#include <algorithm>

#include "tk/widget.h"

namespace quillbay::tk {

/// The name of a Tk command, as a template argument.
template <std::size_t Size>
struct CommandName {
    constexpr CommandName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size]{};
};

/// A widget that its parent lays out.
template <class Self, CommandName Command>
class Child : public Widget {
public:
    explicit Child(const Widget& parent, const Options& options = {}) : Widget(Command.text, parent, options) {}

    Self pack(const Options& options = {}) const { return manage("pack", options); }
    Self grid(const Options& options = {}) const { return manage("grid", options); }

private:
    Self manage(std::string_view manager, const Options& options) const {
        run({manager, "configure", *this}, options);
        return static_cast<const Self&>(*this);
    }
};

/// One that needs no methods of its own.
template <CommandName Command>
class Plain : public Child<Plain<Command>, Command> {
public:
    using Child<Plain<Command>, Command>::Child;
};

using Frame = Plain<"frame">;
using Label = Plain<"label">;
using Button = Plain<"button">;
using Checkbutton = Plain<"checkbutton">;
using Radiobutton = Plain<"radiobutton">;
using Canvas = Plain<"canvas">;

class Entry : public Child<Entry, "entry"> {
public:
    using Child::Child;

    std::string get() const { return call({"get"}); }
    void append(std::string_view text) const { call({"insert", "end", text}); }

    /// Takes the focus and selects the whole text, so that typing replaces it.
    void focus_and_select() const;
};

class Text : public Child<Text, "text"> {
public:
    using Child::Child;

    /// These two also work while the user may not edit the text.
    void append(std::string_view text, std::string_view tag = "") const;
    void clear() const;

    /// Everything, without the line break that Tk adds at the end.
    std::string contents() const;
    void configure_tag(std::string_view tag, const Options& options) const;

private:
    void edit(const Words& words) const;
};

class Menu : public Widget {
public:
    explicit Menu(const Widget& parent, const Options& options = {}) : Widget("menu", parent, options) {}

    /// `kind` is "command", "cascade", "radiobutton" or "separator".
    void add(std::string_view kind, const Options& options = {}) const;

    /// `entry` is a position or a label.
    void configure_entry(const Value& entry, const Options& options) const;
};

/// The root window or a top-level one.
class Window : public Widget {
public:
    using Widget::Widget;

    /// A `wm` command for this window: wm("title", {"About"}), wm("withdraw").
    std::string wm(std::string_view command, const Words& arguments = {}) const;

    /// What the title bar's close button does, in place of destroying the window.
    void on_close(Callback callback) const;

    void lift() const;

    /// Makes the window modal: now, or as soon as the system allows it.
    void grab() const;

    /// The window of this program that holds the grab, if any.
    std::optional<Window> grab_holder() const;

    /// Handles events until the window is destroyed. Throws ApplicationClosed when the root window went with it.
    void wait_until_destroyed() const;
};

class Toplevel : public Window {
public:
    explicit Toplevel(const Widget& parent, const Options& options = {}) : Window("toplevel", parent, options) {}
};

/// Gives a window the grab, and at the end returns that to the window which held it before, if that is still there.
/// A run or an update check can end, and open a dialog, while another modal window is open.
class ScopedGrab {
public:
    explicit ScopedGrab(const Window& window);
    ~ScopedGrab();
    ScopedGrab(const ScopedGrab&) = delete;
    ScopedGrab& operator=(const ScopedGrab&) = delete;

private:
    std::optional<Window> earlier_;
};

/// The themed widgets.
namespace ttk {

using Frame = Plain<"ttk::frame">;
using Notebook = Plain<"ttk::notebook">;
using Separator = Plain<"ttk::separator">;
using Label = Plain<"ttk::label">;
using Button = Plain<"ttk::button">;
using Entry = Plain<"ttk::entry">;
using Combobox = Plain<"ttk::combobox">;

/// A table: its rows all stand at the top level.
class Treeview : public Child<Treeview, "ttk::treeview"> {
public:
    using Child::Child;

    void append_row(Value::List cells) const;
    void clear() const;
};

class Scrollbar : public Child<Scrollbar, "ttk::scrollbar"> {
public:
    using Child::Child;

    /// Makes the bar and the widget's view follow each other, in the direction of the bar's "orient".
    Scrollbar attach(const Widget& scrolled) const;
};

}  // namespace ttk
}  // namespace quillbay::tk
