#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "base/timing.h"
#include "platform/system.h"

namespace quillbay::platform {

namespace fs = std::filesystem;

OptionalText environment_variable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? OptionalText(value) : std::nullopt;
}

fs::path executable_path() {
    return fs::read_symlink("/proc/self/exe");
}

fs::path home_dir() {
    if (const auto home = environment_variable("HOME"); has_text(home)) return *home;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw std::runtime_error("Could not determine the home folder.");
}

std::string executable_name(const std::string& name) {
    return name;
}

std::optional<fs::path> find_chromium() {
    for (const char* name : {"chromium", "chromium-browser"}) {
        for (const fs::path folder : split(environment_variable("PATH").value_or(""), ":")) {
            if (folder.is_absolute() && access((folder / name).c_str(), X_OK) == 0) return folder / name;
        }
    }
    return std::nullopt;
}

bool can_sandbox_browser() {
    return geteuid() != 0;
}

std::string os_description() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + '-' + system.release;
}

void open_folder(const fs::path& folder) {
    std::string program = "xdg-open";
    std::string argument = fs::absolute(folder);  // An absolute path cannot be taken for an option.
    const std::array<char*, 3> words{program.data(), argument.data(), nullptr};
    pid_t id = 0;
    if (const int error = posix_spawnp(&id, program.c_str(), nullptr, nullptr, words.data(), environ)) {
        throw std::system_error(error, std::generic_category(), program);
    }
    // xdg-open fails quickly, but on success it may live as long as the file manager does.
    int status = 0;
    if (poll_until(500ms, 10ms, [&] { return waitpid(id, &status, WNOHANG) == id; }) && status != 0) {
        throw std::system_error(std::make_error_code(std::errc::operation_not_supported), program);
    }
}

std::string format_local_time(const char* format) {
    const auto now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 128> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

std::FILE* open_file(const fs::path& path, const std::string& mode) {
    return std::fopen(path.c_str(), (mode + 'e').c_str());
}

void replace_file(const fs::path& source, const fs::path& destination) {
    const int file = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    const int error = file >= 0 && fsync(file) == 0 ? 0 : errno;
    if (file >= 0) close(file);
    // EINVAL comes from file systems that have nothing to flush.
    if (error != 0 && error != EINVAL) throw std::system_error(error, std::generic_category(), destination.string());
    if (std::rename(source.c_str(), destination.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(), destination.string());
    }
}

}  // namespace quillbay::platform
