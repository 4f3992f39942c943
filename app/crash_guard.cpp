/*
 * Catches what the program lets escape, logs it and tells the user. On the main path the exception
 * is described, recorded in the log and shown in a window, with standard error as the fallback.
 * The terminate handler takes the same first steps but only prints, then ends the process.
 */
#include "crash_guard.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

#include "base/guard.h"
#include "model/version.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "tk/application.h"
#include "tk/dialogs.h"

namespace quillbay {
namespace {

struct Crash {
    std::string type = "unknown";
    std::string message = "An unexpected error occurred.";
};

Crash describe_current_exception() {
    Crash crash;
    // Null when `std::terminate` was called with no exception in flight; the default texts then
    // stand.
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) return crash;

    // The demangled name is allocated with `malloc`, hence `std::free`. It is null on failure, and
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, nullptr),
                                                           std::free);
    crash.type = name ? name.get() : type->name();
    try {
        // Rethrowing is how an exception of unknown type gets sorted by the handlers below; it
        // does not leave this function.
        throw;
    } catch (const std::exception& error) {
        crash.message = error.what();
    } catch (...) {  // Its type is all that is known of it.
    }
    return crash;
}

/// Returns the log's path, or an empty text when it cannot be written.
std::string append_to_crash_log(const Crash& crash) {
    // A log that cannot be written must not replace the crash being reported, so the failure only
    // yields an empty path.
    return guarded([&] {
        const auto path = platform::app_data_dir() / "crash.log";
        std::filesystem::create_directories(path.parent_path());
        platform::OutputFile log(path, platform::OutputFile::Mode::Append);
        log.write(fmt::format("\n--- Crash {} ---\n{} {} on {}, {}\n{}: {}\n",
                              platform::environment_variable("TIME").value_or(""), PRODUCT_NAME, VERSION,
                              platform::os_description(), platform::format_local_time("%Y-%m-%d %H:%M:%S"), crash.type,
                              crash.message));
        log.close();
        return platform::to_utf8(path);
    });
}

std::string record(const Crash& crash) {
    const auto log = append_to_crash_log(crash);
    return log.empty() ? crash.message : fmt::format("{}\n\nDetails were written to:\n{}", crash.message, log);
}

void print(const std::string& report) {
    std::fputs((report + '\n').c_str(), stderr);
}

void show(const std::string& report) {
    const tk::Application application;
    // Hides the empty main window, so that the error box appears alone.
    application.root().wm("withdraw");
    tk::show_error(application.root(), fmt::format("{} error", PRODUCT_NAME), report);
}

}  // namespace

int run_with_crash_guard(const std::function<int()>& program) {
    // An error on another thread cannot be unwound to here, and that thread cannot open a window.
    std::set_terminate([] {
        print(record(describe_current_exception()));
        // Ends at once without running destructors or exit handlers, which other threads could
        // still depend on.
        std::_Exit(EXIT_FAILURE);
    });
    try {
        return program();
    } catch (...) {
        const auto report = record(describe_current_exception());
        if (!succeeds([&] { show(report); })) print(report);
        return EXIT_FAILURE;
    }
}

}  // namespace quillbay
