#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/process.h"

namespace quillbay::platform {
namespace {

/// A socket pair in place of a pipe: writing to it raises no SIGPIPE, and `shutdown` wakes a blocked thread.
class Channel {
public:
    Channel() {
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_.data()) != 0) {
            throw std::system_error(errno, std::generic_category(), "socketpair");
        }
    }
    ~Channel() {
        close(ours());
        close_theirs();
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    int ours() const { return ends_[0]; }
    int theirs() const { return ends_[1]; }
    void close_theirs() {
        if (theirs() >= 0) close(std::exchange(ends_[1], -1));
    }

private:
    std::array<int, 2> ends_{};
};

}  // namespace

struct ChildProcess::State {
    Channel input;
    Channel output;
    pid_t id = 0;
    std::mutex mutex;  ///< Keeps a signal from being sent after the id was released.
    std::optional<int> exit_status;

    std::optional<int> reap(int options) {
        const std::lock_guard lock(mutex);
        int status = 0;
        if (!exit_status && waitpid(id, &status, options) == id) {
            exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return exit_status;
    }

    void send_signal(int number) {
        const std::lock_guard lock(mutex);
        if (!exit_status) ::kill(id, number);
    }
};

ChildProcess::ChildProcess(const std::filesystem::path& program, const Texts& arguments)
    : state_(std::make_unique<State>()) {
    std::vector<char*> words{const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, state_->input.theirs(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, state_->output.theirs(), STDOUT_FILENO);
    const int error = posix_spawnp(&state_->id, program.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Could not start " + program.string());

    state_->input.close_theirs();
    state_->output.close_theirs();
}

ChildProcess::~ChildProcess() {
    kill();
    state_->reap(0);
}

int ChildProcess::id() const {
    return state_->id;
}

void ChildProcess::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto sent = send(state_->input.ours(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "write");
        if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::size_t ChildProcess::read(std::span<char> buffer) {
    while (true) {
        const auto received = recv(state_->output.ours(), buffer.data(), buffer.size(), 0);
        if (received >= 0) return static_cast<std::size_t>(received);
        if (errno != EINTR) return 0;
    }
}

void ChildProcess::close_input() {
    shutdown(state_->input.ours(), SHUT_WR);
}

std::optional<int> ChildProcess::wait_for_exit(Milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const auto status = state_->reap(WNOHANG);
        if (status || std::chrono::steady_clock::now() >= end) return status;
        std::this_thread::sleep_for(5ms);
    }
}

void ChildProcess::terminate() {
    state_->send_signal(SIGTERM);
}

void ChildProcess::kill() {
    state_->send_signal(SIGKILL);
    close_input();
    shutdown(state_->output.ours(), SHUT_RD);
}

}  // namespace quillbay::platform
