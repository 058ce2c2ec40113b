/*
 * Starts a program with posix_spawnp, reads the processor time it has used from /proc, and
 * collects its exit. The constructor leaves the process id in pid_ for the other methods. The exit
 * is collected once: by wait(), which blocks until the program ends by itself and sets isReaped_,
 * or else by the destructor, which asks it to stop first.
 */
#include "Child.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace vorlan {

Child::Child(const std::vector<std::string>& command, const std::map<std::string, std::string>& extra,
             const std::vector<int>& inherited) {
    std::map<std::string, std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string line = *entry;
        // Split at the first equals sign, as a value may hold more of them: A=b=c gives the name A
        // and the value b=c.
        const auto equals = line.find('=');
        if (equals != std::string::npos) environment[line.substr(0, equals)] = line.substr(equals + 1);
    }
    for (const auto& [name, value] : extra) environment[name] = value;
    std::vector<std::string> lines;
    for (const auto& [name, value] : environment) lines.push_back(name + "=" + value);
    std::vector<char*> envp;
    // Taken only once lines is complete: growing that vector could move its strings and leave
    // these pointers dangling.
    for (auto& line : lines) envp.push_back(line.data());
    envp.push_back(nullptr);
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // A descriptor to keep must survive exec, which a pipe's ends do unless marked otherwise.
    for (int fd : inherited) fcntl(fd, F_SETFD, 0);
    const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error(command.front() + ": cannot start it (" + std::strerror(failed) +
                                 "); build it first with cmake --build --preset release");
}

Child::~Child() {
    // After wait() the kernel may give the id to another process, so it must not be signalled.
    if (isReaped_ || pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

double Child::cpuMs() const {
    // Every thread counts: the driver draws on threads of its own.
    double runNs = 0;
    std::error_code error;
    // With the error code, a process that is gone gives an empty range and 0 ms, not an exception.
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", error)) {
        std::ifstream schedule(task.path() / "schedstat");
        double ns = 0;
        if (schedule >> ns) runNs += ns;
    }
    return runNs / 1e6;
}

double Child::wait() {
    int status = 0;
    rusage usage{};
    // wait4 reports on this one child; Linux counts ru_maxrss in kilobytes, so 51200 becomes 50
    // MB.
    wait4(pid_, &status, 0, &usage);
    isReaped_ = true;
    return double(usage.ru_maxrss) / 1024;
}

}  // namespace vorlan
