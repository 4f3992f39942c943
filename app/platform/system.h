// The small things that each operating system does in its own way.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "base/text.h"

namespace quillbay::platform {

/// The variable's value, also when it is empty; none when it is not set.
OptionalText environment_variable(const std::string& name);

std::filesystem::path executable_path();
std::filesystem::path home_dir();

/// The file name of the program called `name`: on Windows it ends in ".exe".
std::string executable_name(const std::string& name);

/// Where Google Chrome is missing, a Chromium that may stand in for it. Windows has none.
std::optional<std::filesystem::path> find_chromium();

/// False only for root on Linux, where Chrome refuses to start with its sandbox.
bool can_sandbox_browser();

/// The system's name and release, such as "Windows-10".
std::string os_description();

/// Shows the folder in the file manager, without a shell. Throws std::system_error when the system reports a failure.
void open_folder(const std::filesystem::path& folder);

/// The local date and time now, in the notation of strftime.
std::string format_local_time(const char* format);

/// fopen for any path. The file is not inherited by child processes. Sets errno and returns nullptr on failure.
std::FILE* open_file(const std::filesystem::path& path, const std::string& mode);

/// Renames `source` to `destination` in one step, replacing a file of that name. The data reaches the disk first.
void replace_file(const std::filesystem::path& source, const std::filesystem::path& destination);

}  // namespace quillbay::platform
