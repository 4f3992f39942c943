#include "platform/win32.h"
// These need <windows.h> before them.
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <array>
#include <ctime>

#include "base/timing.h"
#include "platform/system.h"

namespace quillbay::platform {
namespace {

namespace fs = std::filesystem;
using namespace win32;

/// The most that a path or the value of a variable can hold, with its final NUL.
constexpr DWORD LONGEST_TEXT = 32768;

/// Windows 11 still calls itself version 10.
constexpr DWORD FIRST_BUILD_OF_WINDOWS_11 = 22000;

}  // namespace

OptionalText environment_variable(const std::string& name) {
    const auto wide_name = to_wide(name);
    const DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(wide_name.c_str(), value.data(), size));
    return to_utf8(value);
}

fs::path executable_path() {
    std::wstring path(LONGEST_TEXT, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), LONGEST_TEXT));
    check(!path.empty(), "GetModuleFileName");
    return path;
}

fs::path home_dir() {
    if (const auto home = environment_variable("USERPROFILE"); has_text(home)) return to_path(*home);
    std::array<wchar_t, MAX_PATH> path{};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, path.data()))) {
        return path.data();
    }
    throw std::runtime_error("Could not determine the home folder.");
}

std::string executable_name(const std::string& name) {
    return name + ".exe";
}

std::optional<fs::path> find_chromium() {
    return std::nullopt;
}

bool can_sandbox_browser() {
    return true;
}

std::string os_description() {
    // The answer is true because the manifest names Windows 10.
    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
    GetVersionExW(&version);
    const bool is_11 = version.dwMajorVersion == 10 && version.dwBuildNumber >= FIRST_BUILD_OF_WINDOWS_11;
    return "Windows-" + std::to_string(is_11 ? 11 : version.dwMajorVersion);
}

void open_folder(const fs::path& folder) {
    const auto path = fs::absolute(folder).make_preferred();
    if (!fs::is_directory(path)) fail(ERROR_PATH_NOT_FOUND, to_utf8(path));
    // Without the class, the shell would rather run a program or a script of the same name beside the folder.
    SHELLEXECUTEINFOW request{.cbSize = sizeof request,
                              .fMask = SEE_MASK_CLASSNAME | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI,
                              .lpVerb = L"open",
                              .lpFile = path.c_str(),
                              .nShow = SW_SHOWNORMAL,
                              .lpClass = L"Folder"};
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const bool opened = ShellExecuteExW(&request);
    const DWORD error = GetLastError();
    if (SUCCEEDED(com)) CoUninitialize();
    if (!opened) fail(error, to_utf8(path));
}

std::string format_local_time(const char* format) {
    const auto now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    std::array<char, 128> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

/// Needs no flag against inheritance: a ChildProcess gets only its own pipes.
std::FILE* open_file(const fs::path& path, const std::string& mode) {
    return _wfopen(path.c_str(), to_wide(mode).c_str());
}

void replace_file(const fs::path& source, const fs::path& destination) {
    const auto name = to_utf8(destination);
    constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    auto file = own(CreateFileW(source.c_str(), GENERIC_WRITE, SHARE_ALL, nullptr, OPEN_EXISTING, 0, nullptr), name);
    check(FlushFileBuffers(file.get()), name);
    file.reset();

    // A virus scanner or the search index holds a new file open for a moment, and an open file cannot be renamed.
    DWORD error = ERROR_SUCCESS;
    poll_until(1s, 50ms, [&] {
        const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
        error = MoveFileExW(source.c_str(), destination.c_str(), flags) ? ERROR_SUCCESS : GetLastError();
        return error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED;
    });
    if (error != ERROR_SUCCESS) fail(error, name);
}

}  // namespace quillbay::platform
