#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "base/text.h"
#include "base/timing.h"

namespace quillbay::platform {

/// A program started without a shell, with pipes to its standard input and output. It inherits the environment, and
/// on Linux standard error; on Windows it has no console window and ends with this program. One thread may read while
/// another writes and a third ends the process.
class ChildProcess {
public:
    /// A program named without a folder is looked for on PATH. Throws std::system_error when it cannot be started.
    ChildProcess(const std::filesystem::path& program, const Texts& arguments);

    /// Kills the process if it still runs.
    ~ChildProcess();

    int id() const;

    /// Throws std::system_error when the process no longer reads.
    void write(std::string_view bytes);

    /// Waits for output and returns how much was read; 0 at the end of the output.
    std::size_t read(std::span<char> buffer);

    /// Lets the process see the end of its input.
    void close_input();

    /// The exit status, or none when the process still runs after `timeout`. Death by a signal gives 128 plus its
    /// number.
    std::optional<int> wait_for_exit(Milliseconds timeout);

    /// Asks the process to end, where the system has a way to ask.
    void terminate();

    /// Ends the process at once, and with it any pending `read` or `write`.
    void kill();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quillbay::platform
