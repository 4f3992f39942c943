#pragma once

#include "tk/widget.h"

namespace quillbay::tk {

/// A Tcl variable for a widget's "variable" or "textvariable". Copies share it, and it lives as long as one of them.
class Variable {
public:
    const std::string& tk_name() const;

    /// Calls back after every write, whether by the user or by `set`.
    void trace_write(Callback callback) const;

protected:
    Variable(const Widget& any_widget, const Value& initial);
    std::string read() const;
    void write(const Value& value) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

class StringVar : public Variable {
public:
    explicit StringVar(const Widget& any_widget, std::string_view initial = "") : Variable(any_widget, initial) {}
    std::string get() const { return read(); }
    void set(std::string_view text) const { write(text); }
};

class BooleanVar : public Variable {
public:
    explicit BooleanVar(const Widget& any_widget, bool initial = false) : Variable(any_widget, initial) {}
    bool get() const { return read() == "1"; }
    void set(bool value) const { write(value); }
};

}  // namespace quillbay::tk
