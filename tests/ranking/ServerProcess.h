#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vorlan::test {

/// The built ranking server, run as a program on a free port of the loopback. Lives until it is stopped or this
/// goes, which kills it.
class ServerProcess {
public:
    /// Starts it on `db` with the further flags, and waits until it listens.
    explicit ServerProcess(const std::filesystem::path& db, std::vector<std::string> flags = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    /// Sends `signal` and gives the exit status, or -signal when the signal ended it; -1 after 10 s without an end.
    int stop(int signal);

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace vorlan::test
