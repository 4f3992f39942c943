// Where the program's files are. Paths become text and back only through `to_path` and `to_utf8`: the conversions
// of std::filesystem itself garble non-ASCII names on Windows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillbay::platform {

std::filesystem::path to_path(std::string_view utf8);
std::string to_utf8(const std::filesystem::path& path);

/// The folder of the executable, which also holds app/selectors.yaml, assets/ and driver/.
std::filesystem::path install_dir();

/// The per-user folder: "QuillbayLite" under LOCALAPPDATA, or under the home folder when that is not set.
/// Start-up creates it.
std::filesystem::path app_data_dir();

}  // namespace quillbay::platform
