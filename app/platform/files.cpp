#include "platform/files.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <climits>
#include <system_error>

#include "base/random.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace quillbay::platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), to_utf8(path));
}

std::unique_ptr<std::FILE, int (*)(std::FILE*)> open_or_fail(const fs::path& path, const char* mode) {
    std::FILE* file = open_file(path, mode);
    if (!file) fail(path);
    return {file, std::fclose};
}

/// Not built on the destination's name, which may be as long as a name can be.
std::string temporary_name() {
    return fmt::format(".quillbay-{:08x}{:08x}.tmp", random_int(0, INT_MAX), random_int(0, INT_MAX));
}

}  // namespace

std::string read_file(const fs::path& path) {
    const auto file = open_or_fail(path, "rb");
    std::string bytes;
    std::array<char, 16384> buffer{};
    while (const auto size = std::fread(buffer.data(), 1, buffer.size(), file.get())) bytes.append(buffer.data(), size);
    if (std::ferror(file.get())) fail(path);
    return bytes;
}

OutputFile::OutputFile(fs::path path, Mode mode)
    : path_(std::move(path)), file_(open_or_fail(path_, mode == Mode::Append ? "ab" : "wb")) {}

void OutputFile::write(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) fail(path_);
}

void OutputFile::close() {
    if (file_ && std::fclose(file_.release()) != 0) fail(path_);
}

PendingFile::PendingFile(const fs::path& destination)
    : PendingFile(destination, destination.parent_path() / temporary_name()) {}

PendingFile::PendingFile(fs::path destination, fs::path temporary)
    : destination_(std::move(destination)), temporary_(std::move(temporary)) {}

PendingFile::~PendingFile() {
    std::error_code ignored;
    fs::remove(temporary_, ignored);
}

void PendingFile::commit() {
    replace_file(temporary_, destination_);
}

void save_file(const fs::path& path, std::string_view bytes) {
    PendingFile pending(path);
    OutputFile file(pending.path());
    file.write(bytes);
    file.close();
    pending.commit();
}

}  // namespace quillbay::platform
