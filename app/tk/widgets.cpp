#include "tk/widgets.h"

#include "base/guard.h"
#include "tk/interpreter.h"

namespace quillbay::tk {

void Entry::focus_and_select() const {
    call({"selection", "range", 0, "end"});
    focus();
}

void Text::append(std::string_view text, std::string_view tag) const {
    edit({"insert", "end", text, tag});
}

void Text::clear() const {
    edit({"delete", "1.0", "end"});
}

std::string Text::contents() const {
    return call({"get", "1.0", "end-1c"});
}

void Text::configure_tag(std::string_view tag, const Options& options) const {
    call({"tag", "configure", tag}, options);
}

void Text::edit(const Words& words) const {
    const auto state = cget("state");
    configure({{"state", "normal"}});
    call(words);
    configure({{"state", state}});
}

void Menu::add(std::string_view kind, const Options& options) const {
    call({"add", kind}, options);
}

void Menu::configure_entry(const Value& entry, const Options& options) const {
    call({"entryconfigure", entry}, options);
}

std::string Window::wm(std::string_view command, const Words& arguments) const {
    Words words{"wm", command, *this};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return run(words);
}

void Window::on_close(Callback callback) const {
    wm("protocol", {"WM_DELETE_WINDOW", interpreter()->create_command(tk_name(), std::move(callback))});
}

void Window::lift() const {
    run({"raise", *this});
}

void Window::grab() const {
    // X11 refuses while a mouse button is down and the window is not shown yet, or another program has the pointer.
    if (!succeeds([this] { run({"grab", "set", *this}); })) after(100ms, [window = *this] { window.grab(); });
}

std::optional<Window> Window::grab_holder() const {
    auto name = run({"grab", "current", *this});
    if (name.empty()) return std::nullopt;
    return Window(interpreter(), std::move(name));
}

void Window::wait_until_destroyed() const {
    const auto tcl = interpreter();
    if (exists()) run({"tkwait", "window", *this});
    if (!tcl->is_open()) throw ApplicationClosed();
}

ScopedGrab::ScopedGrab(const Window& window) : earlier_(window.grab_holder()) {
    window.grab();
}

ScopedGrab::~ScopedGrab() {
    if (earlier_) guarded([this] { earlier_->grab(); });
}

void ttk::Treeview::append_row(Value::List cells) const {
    Words words{*this, "insert", "", "end", "-values"};
    words.emplace_back(std::move(cells));  // Inside the braces the cells would be copied.
    run(std::move(words));
}

void ttk::Treeview::clear() const {
    call({"delete", call_for_list({"children", ""})});
}

ttk::Scrollbar ttk::Scrollbar::attach(const Widget& scrolled) const {
    const std::string axis = cget("orient") == "horizontal" ? "x" : "y";
    configure({{"command", {scrolled, axis + "view"}}});
    scrolled.configure({{axis + "scrollcommand", {*this, "set"}}});
    return *this;
}

}  // namespace quillbay::tk
