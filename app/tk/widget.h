#pragma once

#include <memory>

#include "base/timing.h"
#include "tk/value.h"

namespace quillbay::tk {

class Interpreter;

/// What a binding learns of its event.
struct Event {
    int x = 0;  ///< The pointer, within the widget; 0 for events that have none.
    int y = 0;
    std::string widget;  ///< The name of the widget that it happened to.
};

/// Whether the bindings that come after a handler still see the event.
enum class Propagation { Continue, Break };

/// Hands functions from any thread to the Tk thread, where they run in their order. One that arrives after the root
/// window has gone is dropped.
class Poster {
public:
    explicit Poster(std::shared_ptr<Interpreter> interpreter) : interpreter_(std::move(interpreter)) {}
    void post(Callback callback) const;

private:
    std::shared_ptr<Interpreter> interpreter_;
};

/// A handle to a widget. Copies name the same widget, which lives until it or its parent is destroyed; its callbacks
/// and timers are freed with it. An exception that leaves a callback is logged.
class Widget {
public:
    Widget(std::shared_ptr<Interpreter> interpreter, std::string name);

    const std::string& tk_name() const { return name_; }
    const std::shared_ptr<Interpreter>& interpreter() const { return interpreter_; }

    /// One of the widget's own commands, such as {"see", "end"}, followed by options.
    std::string call(Words words, const Options& options = {}) const;
    Texts call_for_list(const Words& words) const;

    /// Any other Tk command, such as {"ttk::style", "configure", "Name"}, followed by options.
    std::string run(Words words, const Options& options = {}) const;
    Texts run_for_list(const Words& words) const;

    void configure(const Options& options) const;
    std::string cget(std::string_view option) const;

    /// A number that `winfo` tells, such as "reqwidth" or "rootx".
    int winfo(std::string_view measure) const;

    void bind(std::string_view sequence, Callback callback) const;
    void bind_event(std::string_view sequence, std::function<Propagation(const Event&)> handler) const;

    /// Runs the callback once after `delay`, unless the widget is destroyed first.
    void after(Milliseconds delay, Callback callback) const;
    Poster poster() const { return Poster(interpreter_); }

    /// `focus` moves the focus only within a program that has it; `force_focus` also takes it from another.
    void focus() const;
    void force_focus() const;
    void update_idletasks() const;
    void grid_row(int index, const Options& options) const;
    void grid_column(int index, const Options& options) const;

    /// These two never fail, also after the root window has gone.
    bool exists() const;
    void destroy() const;

protected:
    /// Creates a child of `parent` with a Tk command such as "frame".
    Widget(std::string_view command, const Widget& parent, const Options& options);

private:
    std::shared_ptr<Interpreter> interpreter_;
    std::string name_;
};

}  // namespace quillbay::tk
