// The Tcl interpreter behind the widgets. Only this folder includes it.
#pragma once

#include <tcl.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "base/timing.h"
#include "tk/value.h"

namespace quillbay::tk {

class Interpreter {
public:
    /// Gets the words after the command's name. Returns true to keep later bindings from seeing the event.
    using Procedure = std::function<bool(const Texts& arguments)>;

    /// Throws Error when Tk cannot start, as without a display.
    Interpreter();
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    /// Destroys all windows, callbacks and timers.
    void shut_down();

    /// Whether the root window still exists.
    bool is_open() const { return open_; }

    std::string call(const Words& words);
    Texts call_for_list(const Words& words);

    /// A name that was never given out before.
    std::string unique_name(std::string_view prefix);

    /// `owner` is the name of a widget or a variable. What it owns lives until `release`.
    std::string create_command(const std::string& owner, Procedure procedure);
    std::string create_command(const std::string& owner, Callback callback);
    void create_timer(const std::string& owner, Milliseconds delay, Callback callback);
    void release(const std::string& owner);
    void release_when_destroyed(const std::string& widget);

    /// `words` followed by the options, whose callbacks go to `owner`.
    Words with_options(Words words, const Options& options, const std::string& owner);

    /// The one operation that other threads may call.
    void post(Callback callback);

    /// While one lives, posted functions wait.
    class PostsOnHold {
    public:
        explicit PostsOnHold(Interpreter& interpreter) : holds_(interpreter.holds_on_posts_) { ++holds_; }
        ~PostsOnHold() { --holds_; }
        PostsOnHold(const PostsOnHold&) = delete;
        PostsOnHold& operator=(const PostsOnHold&) = delete;

    private:
        int& holds_;
    };

private:
    struct Command;
    struct Timer;

    Tcl_Obj* evaluate(const Words& words);
    static int run_posted(Tcl_Event* event, int flags);

    Tcl_Interp* interp_ = nullptr;
    bool open_ = false;
    int holds_on_posts_ = 0;
    std::uint64_t last_name_ = 0;
    std::multimap<std::string, std::shared_ptr<void>> owned_;

    std::mutex post_mutex_;
    std::deque<Callback> posted_;
    Tcl_ThreadId thread_ = nullptr;  ///< Null once nothing may be posted any more.
};

}  // namespace quillbay::tk
