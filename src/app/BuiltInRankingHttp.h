#pragma once

#include "engine/devices/Http.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vorlan {

namespace ranking {
class RankingService;
}

/// The network of a game with no `ranking-url`: posts to the built-in ranking address are answered by the ranking
/// service in this process, on a file in the data folder, on a worker thread of its own, so no frame waits for the
/// database; everything else goes on to the real network. Answers are handed out in `poll`, like the network's.
/// Lives as long as the game; posts still waiting when it goes are dropped without their listeners.
class BuiltInRankingHttp final : public Http {
public:
    using Warn = std::function<void(const std::string&)>;

    /// `file` is opened, or made, on the worker, so a slow disk does not hold up the start either. `warn` hears, on
    /// the worker, that a damaged file was put aside or that the database failed.
    BuiltInRankingHttp(Http& network, std::filesystem::path file, std::string scorePass, Warn warn);
    ~BuiltInRankingHttp() override;
    BuiltInRankingHttp(const BuiltInRankingHttp&) = delete;
    BuiltInRankingHttp& operator=(const BuiltInRankingHttp&) = delete;

    void post(HttpRequest request, Listener listener) override;
    void poll() override;
    void waitForAnswers() override;

private:
    struct Job {
        HttpRequest request;
        Listener listener;
        HttpResponse response;
    };

    void work();

    Http& network_;
    std::filesystem::path file_;
    std::string scorePass_;
    Warn warn_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    std::deque<Job> answered_;
    bool isBusy_ = false;
    bool isStopping_ = false;
    std::thread worker_;
};

}  // namespace vorlan
