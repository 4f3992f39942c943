// What goes into Tk and comes out of it. No script is ever built from text: a command is a list of Values, so any
// text passes as data. Everything in this folder belongs to the Tk thread, except Poster.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "base/text.h"

namespace quillbay::tk {

/// A Tk command failed.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The root window is gone. Thrown by every later command, and by a nested wait that it ended, so that the callback
/// under way unwinds; callbacks that end this way are not logged.
class ApplicationClosed : public Error {
public:
    ApplicationClosed() : Error("The application has been closed.") {}
};

/// One word of a command: a text, a number, a truth value, a widget, a variable, or a list of these.
/// Braces always make a list: {"Segoe UI", 9, "bold"} is a font, {16, 0} a padding.
class Value {
public:
    using List = std::vector<Value>;

    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::initializer_list<Value> elements) : data_(List(elements)) {}
    Value(List elements) : data_(std::move(elements)) {}
    Value(const Texts& elements) : data_(List(elements.begin(), elements.end())) {}

    template <std::integral Number>
    Value(Number number) : data_(std::to_string(number)) {}

    template <class Named>
    requires requires(const Named& named) { named.tk_name(); }
    Value(const Named& named) : data_(named.tk_name()) {}

    const std::variant<std::string, List>& data() const { return data_; }

private:
    std::variant<std::string, List> data_;
};

using Words = Value::List;
using Callback = std::function<void()>;

/// An option by its Tk name without the dash. A function as its value becomes a command that lives as long as the
/// widget does.
struct Option {
    Option(std::string_view name, Value value) : name(name), value(std::move(value)) {}

    template <std::invocable Function>
    Option(std::string_view name, Function callback) : name(name), value(Callback(std::move(callback))) {}

    std::string name;
    std::variant<Callback, Value> value;
};

using Options = std::vector<Option>;

/// Both sets of options. Where they name the same one, the second wins.
inline Options operator+(Options first, const Options& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace quillbay::tk
