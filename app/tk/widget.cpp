#include "tk/widget.h"

#include "base/numbers.h"
#include "tk/interpreter.h"

namespace quillbay::tk {
namespace {

int to_int(std::string_view text) {
    return static_cast<int>(parse_integer(text).value_or(0));
}

Words prepend(const Widget& widget, Words words) {
    words.emplace(words.begin(), widget);
    return words;
}

}  // namespace

void Poster::post(Callback callback) const {
    interpreter_->post(std::move(callback));
}

Widget::Widget(std::shared_ptr<Interpreter> interpreter, std::string name)
    : interpreter_(std::move(interpreter)), name_(std::move(name)) {}

Widget::Widget(std::string_view command, const Widget& parent, const Options& options)
    : interpreter_(parent.interpreter_),
      name_(interpreter_->unique_name(parent.name_ == "." ? ".w" : parent.name_ + ".w")) {
    run({command, name_}, options);
    interpreter_->release_when_destroyed(name_);
}

std::string Widget::call(Words words, const Options& options) const {
    return run(prepend(*this, std::move(words)), options);
}

Texts Widget::call_for_list(const Words& words) const {
    return run_for_list(prepend(*this, words));
}

std::string Widget::run(Words words, const Options& options) const {
    // A copy, since the command may run a callback that frees the object which holds this handle.
    const auto interpreter = interpreter_;
    return interpreter->call(interpreter->with_options(std::move(words), options, name_));
}

Texts Widget::run_for_list(const Words& words) const {
    return interpreter_->call_for_list(words);
}

void Widget::configure(const Options& options) const {
    call({"configure"}, options);
}

std::string Widget::cget(std::string_view option) const {
    return call({"cget", '-' + std::string(option)});
}

int Widget::winfo(std::string_view measure) const {
    return to_int(run({"winfo", measure, name_}));
}

void Widget::bind(std::string_view sequence, Callback callback) const {
    bind_event(sequence, [callback = std::move(callback)](const Event&) {
        callback();
        return Propagation::Continue;
    });
}

void Widget::bind_event(std::string_view sequence, std::function<Propagation(const Event&)> handler) const {
    const auto command = interpreter_->create_command(name_, [handler = std::move(handler)](const Texts& fields) {
        return handler({to_int(fields.at(0)), to_int(fields.at(1)), fields.at(2)}) == Propagation::Break;
    });
    // Tk replaces "%" anywhere in a binding, so this holds nothing but the command's name and the codes.
    run({"bind", name_, sequence, {command, "%x", "%y", "%W"}});
}

void Widget::after(Milliseconds delay, Callback callback) const {
    if (exists()) interpreter_->create_timer(name_, delay, std::move(callback));
}

void Widget::focus() const {
    run({"focus", name_});
}

void Widget::force_focus() const {
    run({"focus", "-force", name_});
}

void Widget::update_idletasks() const {
    run({"update", "idletasks"});
}

void Widget::grid_row(int index, const Options& options) const {
    run({"grid", "rowconfigure", name_, index}, options);
}

void Widget::grid_column(int index, const Options& options) const {
    run({"grid", "columnconfigure", name_, index}, options);
}

bool Widget::exists() const {
    return interpreter_->is_open() && winfo("exists") == 1;
}

void Widget::destroy() const {
    if (exists()) run({"destroy", name_});
}

}  // namespace quillbay::tk
