#include "platform/paths.h"

#include "platform/system.h"

namespace quillbay::platform {

std::filesystem::path to_path(std::string_view utf8) {
    return std::u8string(utf8.begin(), utf8.end());
}

std::string to_utf8(const std::filesystem::path& path) {
    const auto text = path.u8string();
    return {text.begin(), text.end()};
}

std::filesystem::path install_dir() {
    return executable_path().parent_path();
}

std::filesystem::path app_data_dir() {
    const auto parent = environment_variable("LOCALAPPDATA");
    return std::filesystem::absolute((parent ? to_path(*parent) : home_dir()) / "QuillbayLite");
}

}  // namespace quillbay::platform
