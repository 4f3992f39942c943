// What the *_win32.cpp files share. No other file includes <windows.h>, whose macros take many plain names.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <memory>
#include <string>
#include <system_error>
#include <type_traits>

#include "platform/paths.h"

namespace quillbay::platform::win32 {

inline std::wstring to_wide(std::string_view utf8) {
    return to_path(utf8).native();
}

[[noreturn]] inline void fail(DWORD error, std::string_view what) {
    throw std::system_error(static_cast<int>(error), std::system_category(), std::string(what));
}

/// Throws the thread's last error unless the call that gave `success` succeeded. `what` must exist before that call:
/// building it could change the last error.
inline void check(bool success, std::string_view what) {
    if (!success) fail(GetLastError(), what);
}

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

/// Takes the result of a call that opens or creates something, and throws when that is a failure.
inline Handle own(HANDLE handle, std::string_view what) {
    check(handle && handle != INVALID_HANDLE_VALUE, what);
    return Handle(handle);
}

}  // namespace quillbay::platform::win32
