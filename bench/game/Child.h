#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vorlan {

/// Another program that the bench starts and watches: its standard output and error go nowhere, and its
/// environment is the bench's with `extra` laid over it. The bench stops and reaps it when this goes, so no
/// measured program outlives the measurement.
class Child {
public:
    Child(const std::vector<std::string>& command, const std::map<std::string, std::string>& extra,
          const std::vector<int>& inherited = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    /// Milliseconds the program has spent on a core so far, from the kernel's scheduler.
    double cpuMs() const;
    /// Waits for the end; the most memory it ever held, in megabytes.
    double wait();

private:
    pid_t pid_ = -1;
    bool isReaped_ = false;
};

}  // namespace vorlan
