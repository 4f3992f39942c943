#include "tk/interpreter.h"

#include <tk.h>

#include <climits>
#include <utility>

#include "base/cancellation.h"
#include "base/log.h"
#include "platform/paths.h"

namespace quillbay::tk {
namespace {

constexpr Logger LOG("app.tk");

Tcl_Encoding utf8_encoding() {
    static const Tcl_Encoding encoding = Tcl_GetEncoding(nullptr, "utf-8");
    return encoding;
}

/// Tcl holds an emoji as a surrogate pair and NUL as two bytes, so all text is converted on its way in and out.
Tcl_Obj* to_object(const Value& value) {
    if (const auto* elements = std::get_if<Value::List>(&value.data())) {
        Tcl_Obj* list = Tcl_NewListObj(static_cast<int>(elements->size()), nullptr);
        for (const auto& element : *elements) Tcl_ListObjAppendElement(nullptr, list, to_object(element));
        return list;
    }
    const auto text = sanitize_utf8(std::get<std::string>(value.data()));
    Tcl_DString converted;
    Tcl_ExternalToUtfDString(utf8_encoding(), text.data(), static_cast<int>(text.size()), &converted);
    Tcl_Obj* object = Tcl_NewStringObj(Tcl_DStringValue(&converted), Tcl_DStringLength(&converted));
    Tcl_DStringFree(&converted);
    return object;
}

/// BackSpace in an entry can leave half a surrogate pair, hence the sanitising.
std::string to_text(Tcl_Obj* object) {
    int length = 0;
    const char* bytes = Tcl_GetStringFromObj(object, &length);
    Tcl_DString converted;
    Tcl_UtfToExternalDString(utf8_encoding(), bytes, length, &converted);
    auto text = sanitize_utf8({Tcl_DStringValue(&converted), static_cast<std::size_t>(Tcl_DStringLength(&converted))});
    Tcl_DStringFree(&converted);
    return text;
}

Texts to_texts(int count, Tcl_Obj* const* objects) {
    Texts texts;
    for (int i = 0; i < count; ++i) texts.push_back(to_text(objects[i]));
    return texts;
}

/// Every way from Tcl into our code goes through here: an exception must not cross Tcl's frames.
void run_callback(const Callback& callback) noexcept {
    try {
        callback();
    } catch (const ApplicationClosed&) {
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
        LOG.error(std::string("Exception in a callback: ") + error.what());
    }
}

/// The Windows program brings Tcl's and Tk's scripts along, and must not take those of another installation.
void prefer_bundled_scripts(Tcl_Interp* interp) {
    const auto folder = platform::install_dir() / "tcl";
    if (!std::filesystem::is_directory(folder)) return;
    for (const auto& [variable, name] :
         {std::pair{"tcl_library", "tcl" TCL_VERSION}, {"tk_library", "tk" TK_VERSION}}) {
        Tcl_SetVar2Ex(interp, variable, nullptr, to_object(platform::to_utf8(folder / name)), TCL_GLOBAL_ONLY);
    }
}

struct PostedEvent {
    Tcl_Event header;
    Interpreter* interpreter;
};

}  // namespace

struct Interpreter::Command {
    Tcl_Interp* interp;
    Tcl_Command token;
    std::shared_ptr<Procedure> procedure;

    ~Command() {
        if (token) Tcl_DeleteCommandFromToken(interp, token);
    }

    static int invoke(ClientData data, Tcl_Interp* interp, int count, Tcl_Obj* const* words) {
        // A copy, since the procedure may destroy the widget that owns it.
        const auto procedure = static_cast<Command*>(data)->procedure;
        bool stop = false;
        run_callback([&] { stop = (*procedure)(to_texts(count - 1, words + 1)); });
        Tcl_ResetResult(interp);
        return stop ? TCL_BREAK : TCL_OK;
    }

    static void forget(ClientData data) { static_cast<Command*>(data)->token = nullptr; }
};

struct Interpreter::Timer {
    Interpreter* interpreter;
    decltype(owned_)::iterator entry;
    Tcl_TimerToken token;
    Callback callback;

    ~Timer() { Tcl_DeleteTimerHandler(token); }

    static void fire(ClientData data) {
        auto* timer = static_cast<Timer*>(data);
        const auto callback = std::move(timer->callback);
        timer->interpreter->owned_.erase(timer->entry);
        run_callback(callback);
    }
};

Interpreter::Interpreter() {
    Tcl_FindExecutable(nullptr);
    interp_ = Tcl_CreateInterp();
    Tcl_SetVar(interp_, "argv0", "quillbay", TCL_GLOBAL_ONLY);  // Gives the windows their class name.
    prefer_bundled_scripts(interp_);
    if (Tcl_Init(interp_) != TCL_OK || Tk_Init(interp_) != TCL_OK) {
        const auto reason = to_text(Tcl_GetObjResult(interp_));
        Tcl_DeleteInterp(interp_);
        throw Error(reason);
    }
    thread_ = Tcl_GetCurrentThread();
    open_ = true;
    release_when_destroyed(".");

    const auto report = create_command("", [](const Texts& arguments) {
        LOG.error("Error in the background: " + arguments.at(0));
        return false;
    });
    call({"interp", "bgerror", "", report});
}

Interpreter::~Interpreter() {
    shut_down();
}

void Interpreter::shut_down() {
    if (!interp_) return;
    std::deque<Callback> dropped;
    {
        const std::lock_guard lock(post_mutex_);
        thread_ = nullptr;
        dropped.swap(posted_);
    }
    Tcl_DeleteEvents(
        [](Tcl_Event* event, ClientData self) -> int {
            return event->proc == run_posted && reinterpret_cast<PostedEvent*>(event)->interpreter == self;
        },
        this);
    if (is_open()) Tk_DestroyWindow(Tk_MainWindow(interp_));
    while (!owned_.empty()) release(std::string(owned_.begin()->first));
    Tcl_DeleteInterp(std::exchange(interp_, nullptr));
}

Tcl_Obj* Interpreter::evaluate(const Words& words) {
    if (!is_open()) throw ApplicationClosed();
    std::vector<Tcl_Obj*> objects;
    objects.reserve(words.size());
    for (const auto& word : words) {
        objects.push_back(to_object(word));
        Tcl_IncrRefCount(objects.back());
    }
    const int status = Tcl_EvalObjv(interp_, static_cast<int>(objects.size()), objects.data(), TCL_EVAL_GLOBAL);
    for (Tcl_Obj* object : objects) Tcl_DecrRefCount(object);

    if (status == TCL_OK) return Tcl_GetObjResult(interp_);
    if (!is_open()) throw ApplicationClosed();
    throw Error(to_text(Tcl_GetObjResult(interp_)));
}

std::string Interpreter::call(const Words& words) {
    return to_text(evaluate(words));
}

Texts Interpreter::call_for_list(const Words& words) {
    int count = 0;
    Tcl_Obj** elements = nullptr;
    if (Tcl_ListObjGetElements(nullptr, evaluate(words), &count, &elements) != TCL_OK) throw Error("Expected a list.");
    return to_texts(count, elements);
}

std::string Interpreter::unique_name(std::string_view prefix) {
    return std::string(prefix) + std::to_string(++last_name_);
}

std::string Interpreter::create_command(const std::string& owner, Procedure procedure) {
    if (!is_open()) throw ApplicationClosed();
    auto name = unique_name("quillbay_callback");
    auto command = std::make_shared<Command>();
    command->interp = interp_;
    command->procedure = std::make_shared<Procedure>(std::move(procedure));
    command->token = Tcl_CreateObjCommand(interp_, name.c_str(), Command::invoke, command.get(), Command::forget);
    owned_.emplace(owner, std::move(command));
    return name;
}

std::string Interpreter::create_command(const std::string& owner, Callback callback) {
    return create_command(owner, [callback = std::move(callback)](const Texts&) {
        callback();
        return false;
    });
}

void Interpreter::create_timer(const std::string& owner, Milliseconds delay, Callback callback) {
    auto timer = std::make_shared<Timer>();
    timer->interpreter = this;
    timer->callback = std::move(callback);
    timer->entry = owned_.emplace(owner, timer);
    timer->token = Tcl_CreateTimerHandler(static_cast<int>(std::clamp<Milliseconds::rep>(delay.count(), 0, INT_MAX)),
                                          Timer::fire, timer.get());
}

void Interpreter::release(const std::string& owner) {
    // One at a time, and out of the map first: what a callback captured may release further things as it dies.
    while (owned_.extract(owner)) {
    }
}

void Interpreter::release_when_destroyed(const std::string& widget) {
    struct Watch {
        Interpreter* interpreter;
        std::string widget;
    };
    Tk_Window window = Tk_NameToWindow(interp_, widget.c_str(), Tk_MainWindow(interp_));
    if (!window) throw Error(to_text(Tcl_GetObjResult(interp_)));
    Tk_CreateEventHandler(
        window, StructureNotifyMask,
        [](ClientData data, XEvent* event) {
            if (event->type != DestroyNotify) return;
            const std::unique_ptr<Watch> watch(static_cast<Watch*>(data));
            if (watch->widget == ".") watch->interpreter->open_ = false;
            watch->interpreter->release(watch->widget);
        },
        new Watch{this, widget});
}

Words Interpreter::with_options(Words words, const Options& options, const std::string& owner) {
    for (const auto& option : options) {
        words.emplace_back('-' + option.name);
        if (const auto* callback = std::get_if<Callback>(&option.value)) {
            words.emplace_back(create_command(owner, *callback));
        } else {
            words.push_back(std::get<Value>(option.value));
        }
    }
    return words;
}

void Interpreter::post(Callback callback) {
    const std::lock_guard lock(post_mutex_);
    if (!thread_) return;
    posted_.push_back(std::move(callback));
    auto* event = new (Tcl_Alloc(sizeof(PostedEvent))) PostedEvent{{run_posted, nullptr}, this};
    Tcl_ThreadQueueEvent(thread_, &event->header, TCL_QUEUE_TAIL);
    Tcl_ThreadAlert(thread_);
}

int Interpreter::run_posted(Tcl_Event* event, int flags) {
    // Like a timer, a posted function must not run inside `update idletasks`, where Tk may be mapping a window.
    if (!(flags & TCL_TIMER_EVENTS)) return 0;
    auto& self = *reinterpret_cast<PostedEvent*>(event)->interpreter;
    if (self.holds_on_posts_ > 0) return 0;
    std::unique_lock lock(self.post_mutex_);
    const auto callback = std::move(self.posted_.front());
    self.posted_.pop_front();
    lock.unlock();
    if (self.is_open()) run_callback(callback);
    return 1;
}

}  // namespace quillbay::tk
