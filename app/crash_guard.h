#pragma once

#include <functional>

namespace quillbay {

/// Runs the program and returns its exit status. An error that nothing handled is appended to crash.log in the
/// per-user folder and shown in an error box, or on standard error when there is no display; the status is then 1.
int run_with_crash_guard(const std::function<int()>& program);

}  // namespace quillbay
