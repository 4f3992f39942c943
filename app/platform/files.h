// Reading and saving files. Every failure, a full disk included, is a std::system_error that names the file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace quillbay::platform {

std::string read_file(const std::filesystem::path& path);

/// A file open for writing. Only `close` tells that everything was written.
class OutputFile {
public:
    enum class Mode { Truncate, Append };

    explicit OutputFile(std::filesystem::path path, Mode mode = Mode::Truncate);
    void write(std::string_view bytes);
    void close();

private:
    std::filesystem::path path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

/// A new version of a file, written beside it. `commit` puts it in the file's place; without that it is deleted, and
/// an older file stays whole.
class PendingFile {
public:
    /// Writes under a name that no other file has.
    explicit PendingFile(const std::filesystem::path& destination);
    PendingFile(std::filesystem::path destination, std::filesystem::path temporary);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    /// Where to write the new version.
    const std::filesystem::path& path() const { return temporary_; }
    void commit();

private:
    std::filesystem::path destination_;
    std::filesystem::path temporary_;
};

/// Saves the bytes through a PendingFile.
void save_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quillbay::platform
