#include "tk/dialogs.h"

#include "tk/interpreter.h"

namespace quillbay::tk {
namespace {

std::string run_dialog(std::string_view command, const Widget& caller, const Options& options) {
    const Widget parent(caller.interpreter(), caller.tk_name());  // The caller's handle may be freed during the wait.
    // On X11 all boxes share one answer, so a second one, such as an update notice, would also answer "Overwrite?".
    const Interpreter::PostsOnHold hold(*parent.interpreter());
    auto answer = parent.run({command, "-parent", parent}, options);
    if (!parent.interpreter()->is_open()) throw ApplicationClosed();
    return answer;
}

std::string message_box(const Widget& parent, std::string_view icon, std::string_view buttons, std::string_view title,
                        std::string_view message) {
    return run_dialog("tk_messageBox", parent,
                      {{"icon", icon}, {"type", buttons}, {"title", title}, {"message", message}});
}

}  // namespace

void show_info(const Widget& parent, std::string_view title, std::string_view message) {
    message_box(parent, "info", "ok", title, message);
}

void show_warning(const Widget& parent, std::string_view title, std::string_view message) {
    message_box(parent, "warning", "ok", title, message);
}

void show_error(const Widget& parent, std::string_view title, std::string_view message) {
    message_box(parent, "error", "ok", title, message);
}

bool ask_yes_no(const Widget& parent, std::string_view title, std::string_view message) {
    return message_box(parent, "question", "yesno", title, message) == "yes";
}

bool ask_ok_cancel(const Widget& parent, std::string_view title, std::string_view message) {
    return message_box(parent, "question", "okcancel", title, message) == "ok";
}

OptionalText ask_save_file(const Widget& parent, const Options& options) {
    const Widget dialog(parent.interpreter(), (parent.tk_name() == "." ? "" : parent.tk_name()) + ".__tk_filedialog");
    auto path = run_dialog("tk_getSaveFile", parent, options);
    // On X11 Tk keeps the dialog for the next time, but then waits for ever if the program is closed under it.
    dialog.destroy();
    return non_empty(std::move(path));
}

}  // namespace quillbay::tk
