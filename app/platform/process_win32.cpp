#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <climits>

#include "base/random.h"
#include "platform/process.h"
#include "platform/win32.h"

namespace quillbay::platform {
namespace {

using namespace win32;

constexpr DWORD PIPE_BUFFER_SIZE = 65536;

Handle new_event() {
    return own(CreateEventW(nullptr, TRUE, FALSE, nullptr), "CreateEvent");
}

Handle open_for_child(const std::string& name) {
    SECURITY_ATTRIBUTES inheritable{.nLength = sizeof inheritable, .bInheritHandle = TRUE};
    return own(
        CreateFileW(to_wide(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, &inheritable, OPEN_EXISTING, 0, nullptr),
        name);
}

/// Our end of a pipe. It is a named one, since only those have transfers that another thread can safely interrupt.
class Pipe {
public:
    Pipe()
        : name_(fmt::format(R"(\\.\pipe\quillbay-{}-{:x}{:x})", GetCurrentProcessId(), random_int(0, INT_MAX),
                            random_int(0, INT_MAX))),
          pipe_(own(CreateNamedPipeW(to_wide(name_).c_str(),
                                     PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                     PIPE_REJECT_REMOTE_CLIENTS, 1, PIPE_BUFFER_SIZE, PIPE_BUFFER_SIZE, 0, nullptr),
                    name_)) {}

    /// There is only one other end, so this fails if anyone else has taken it.
    Handle open_other_end() const { return open_for_child(name_); }

    /// Runs ReadFile or WriteFile. Gives how much that moved, or none when either end is closed.
    template <class Operation, class Byte>
    std::optional<std::size_t> transfer(Operation operation, std::span<Byte> bytes) {
        const std::lock_guard lock(mutex_);
        if (!pipe_) return std::nullopt;
        OVERLAPPED progress{.hEvent = finished_.get()};
        const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), PIPE_BUFFER_SIZE));
        if (!operation(pipe_.get(), bytes.data(), size, nullptr, &progress)) {
            if (GetLastError() != ERROR_IO_PENDING) return std::nullopt;
            const std::array events{finished_.get(), closing_.get()};
            if (WaitForMultipleObjects(events.size(), events.data(), FALSE, INFINITE) != WAIT_OBJECT_0) {
                CancelIoEx(pipe_.get(), &progress);
            }
        }
        DWORD moved = 0;
        if (!GetOverlappedResult(pipe_.get(), &progress, &moved, TRUE)) return std::nullopt;
        return moved;
    }

    /// Also ends a pending transfer.
    void close() {
        SetEvent(closing_.get());
        const std::lock_guard lock(mutex_);
        pipe_.reset();
    }

private:
    std::string name_;
    std::mutex mutex_;  ///< Keeps the handle open during a transfer.
    Handle pipe_;
    Handle finished_ = new_event();
    Handle closing_ = new_event();
};

/// Limits a child to the given handles. With any other it could keep a file locked, or another child's pipe open.
class InheritedHandles {
public:
    explicit InheritedHandles(std::span<HANDLE> handles) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        storage_.resize(size);
        check(InitializeProcThreadAttributeList(list(), 1, 0, &size) &&
                  UpdateProcThreadAttribute(list(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles.data(),
                                            handles.size_bytes(), nullptr, nullptr),
              "UpdateProcThreadAttribute");
    }
    ~InheritedHandles() { DeleteProcThreadAttributeList(list()); }
    InheritedHandles(const InheritedHandles&) = delete;
    InheritedHandles& operator=(const InheritedHandles&) = delete;

    LPPROC_THREAD_ATTRIBUTE_LIST list() { return reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data()); }

private:
    std::vector<std::byte> storage_;
};

/// Ends its process when this program ends, however that happens. What the process starts in turn stays outside:
/// Node ends its own children, and a document that the user opened from Chrome must stay open.
Handle new_job() {
    auto job = own(CreateJobObjectW(nullptr, nullptr), "CreateJobObject");
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK;
    check(SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits),
          "SetInformationJobObject");
    return job;
}

/// The child's C library splits the command line, and takes backslashes for escapes only in front of a quote.
std::string quote(std::string_view word) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : word) {
        if (c == '"') quoted.append(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    return quoted.append(backslashes, '\\') + '"';
}

std::wstring command_line(std::filesystem::path program, const Texts& arguments) {
    auto line = quote(to_utf8(program.make_preferred()));
    for (const auto& argument : arguments) line += ' ' + quote(argument);
    return to_wide(line);
}

}  // namespace

struct ChildProcess::State {
    Pipe input;
    Pipe output;
    Handle job = new_job();
    Handle process;
};

ChildProcess::ChildProcess(const std::filesystem::path& program, const Texts& arguments)
    : state_(std::make_unique<State>()) {
    const auto input = state_->input.open_other_end();
    const auto output = state_->output.open_other_end();
    const auto errors = open_for_child("NUL");
    std::array handles{input.get(), output.get(), errors.get()};
    InheritedHandles inherited(handles);
    STARTUPINFOEXW start{.StartupInfo = {.cb = sizeof start,
                                         .dwFlags = STARTF_USESTDHANDLES,
                                         .hStdInput = input.get(),
                                         .hStdOutput = output.get(),
                                         .hStdError = errors.get()},
                         .lpAttributeList = inherited.list()};

    const auto failure = "Could not start " + to_utf8(program);
    auto line = command_line(program, arguments);
    PROCESS_INFORMATION started{};
    check(CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT,
                         nullptr, nullptr, &start.StartupInfo, &started),
          failure);
    CloseHandle(started.hThread);
    state_->process.reset(started.hProcess);
    // Should this be refused, the child still sees the end of its input when the program ends.
    AssignProcessToJobObject(state_->job.get(), started.hProcess);
}

ChildProcess::~ChildProcess() {
    kill();
    WaitForSingleObject(state_->process.get(), INFINITE);
}

int ChildProcess::id() const {
    return static_cast<int>(GetProcessId(state_->process.get()));
}

void ChildProcess::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = state_->input.transfer(WriteFile, std::span(bytes));
        if (!written) fail(ERROR_BROKEN_PIPE, "write");
        bytes.remove_prefix(*written);
    }
}

std::size_t ChildProcess::read(std::span<char> buffer) {
    while (const auto size = state_->output.transfer(ReadFile, buffer)) {
        if (*size > 0) return *size;  // An empty write arrives as an empty read, and is not the end.
    }
    return 0;
}

void ChildProcess::close_input() {
    state_->input.close();
}

std::optional<int> ChildProcess::wait_for_exit(Milliseconds timeout) {
    const auto length = static_cast<DWORD>(std::clamp<Milliseconds::rep>(timeout.count(), 0, INFINITE - 1));
    if (WaitForSingleObject(state_->process.get(), length) != WAIT_OBJECT_0) return std::nullopt;
    DWORD status = 0;
    GetExitCodeProcess(state_->process.get(), &status);
    return static_cast<int>(status);
}

void ChildProcess::terminate() {}

void ChildProcess::kill() {
    TerminateProcess(state_->process.get(), EXIT_FAILURE);
    state_->input.close();
    state_->output.close();
}

}  // namespace quillbay::platform
