#include "tk/variable.h"

#include "base/guard.h"
#include "tk/interpreter.h"

namespace quillbay::tk {

struct Variable::State {
    std::shared_ptr<Interpreter> interpreter;
    std::string name;

    ~State() {
        guarded([this] { interpreter->call({"unset", "-nocomplain", name}); });
        interpreter->release(name);
    }
};

Variable::Variable(const Widget& any_widget, const Value& initial) : state_(std::make_shared<State>()) {
    state_->interpreter = any_widget.interpreter();
    state_->name = state_->interpreter->unique_name("::quillbay_variable");
    write(initial);
}

const std::string& Variable::tk_name() const {
    return state_->name;
}

void Variable::trace_write(Callback callback) const {
    const auto command = state_->interpreter->create_command(tk_name(), std::move(callback));
    state_->interpreter->call({"trace", "add", "variable", tk_name(), "write", command});
}

std::string Variable::read() const {
    return state_->interpreter->call({"set", tk_name()});
}

void Variable::write(const Value& value) const {
    state_->interpreter->call({"set", tk_name(), value});
}

}  // namespace quillbay::tk
