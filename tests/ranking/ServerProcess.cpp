#include "ranking/ServerProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <stdexcept>
#include <thread>

#include "support/Folders.h"

namespace vorlan::test {

ServerProcess::ServerProcess(const std::filesystem::path& db, std::vector<std::string> flags) {
    flags.insert(flags.begin(), {program("vorlan-ranking").string(), "--port", "0", "--db", db.string()});
    std::vector<char*> argv;
    for (auto& flag : flags) argv.push_back(flag.data());
    argv.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (failed) throw std::runtime_error("cannot start " + flags[0]);

    std::string said;
    const std::regex serving("vorlan-ranking: serving https?://[^:]+:([0-9]+)\n");
    std::smatch found;
    char chunk[256];
    while (!std::regex_search(said, found, serving)) {
        const ssize_t got = read(pipe[0], chunk, sizeof chunk);
        if (got <= 0) {
            close(pipe[0]);
            throw std::runtime_error("the ranking server did not start: " + said);
        }
        said.append(chunk, got);
    }
    close(pipe[0]);  // later lines go nowhere; the server ignores a broken pipe
    port_ = std::stoi(found[1]);
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) stop(SIGKILL);
}

int ServerProcess::stop(int signal) {
    kill(pid_, signal);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace vorlan::test
