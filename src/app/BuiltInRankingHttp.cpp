/*
 * Splits posts by URL: those under the built-in address are queued for one worker thread, the rest
 * go straight to the wrapped network. A job moves from waiting_ through the worker to answered_,
 * and its listener runs inside poll(), on the caller's thread. One mutex guards both queues and
 * both flags; one condition variable wakes the worker and waitForAnswers() alike.
 */
#include "app/BuiltInRankingHttp.h"

#include "ranking/RankingService.h"
#include "vorlan/persistence/RankingClient.h"

#include <memory>

namespace vorlan {

BuiltInRankingHttp::BuiltInRankingHttp(Http& network, std::filesystem::path file, std::string scorePass, Warn warn)
    : network_(network), file_(std::move(file)), scorePass_(std::move(scorePass)), warn_(std::move(warn)) {
    worker_ = std::thread([this] { work(); });
}

BuiltInRankingHttp::~BuiltInRankingHttp() {
    {
        // Set under the lock, so the worker cannot check the flag, miss the wake-up and sleep on
        // while join() waits.
        std::scoped_lock hold(lock_);
        isStopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void BuiltInRankingHttp::post(HttpRequest request, Listener listener) {
    if (!request.url.starts_with(BUILT_IN_RANKING_URL)) {
        network_.post(std::move(request), std::move(listener));
        return;
    }
    {
        std::scoped_lock hold(lock_);
        waiting_.push_back({std::move(request), std::move(listener), {}});
    }
    changed_.notify_all();
}

void BuiltInRankingHttp::poll() {
    network_.poll();
    std::deque<Job> answered;
    {
        std::scoped_lock hold(lock_);
        answered.swap(answered_);
    }
    // Listeners run without the lock, so one may call post() again; the mutex is not recursive.
    for (auto& job : answered) job.listener(job.response);
}

void BuiltInRankingHttp::waitForAnswers() {
    network_.waitForAnswers();
    std::unique_lock hold(lock_);
    changed_.wait(hold, [this] { return waiting_.empty() && !isBusy_; });
}

void BuiltInRankingHttp::work() {
    std::unique_ptr<ranking::RankingService> service;
    bool isOpened = false;
    std::unique_lock hold(lock_);
    while (true) {
        changed_.wait(hold, [this] { return isStopping_ || !waiting_.empty(); });
        if (isStopping_) return;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        // Raised under the same lock as the pop, so waitForAnswers() never sees an empty queue
        // while a job is still in hand.
        isBusy_ = true;
        hold.unlock();
        if (!isOpened) {
            // Set before the attempt: a failed opening is warned of once and not retried, and this
            // job and later ones get isError.
            isOpened = true;
            try {
                std::filesystem::create_directories(file_.parent_path());
                service = std::make_unique<ranking::RankingService>(
                    file_, ranking::RankingOptions{.scorePass = scorePass_, .warn = warn_});
            } catch (const std::exception& error) {
                warn_(file_.string() + ": the built-in ranking cannot open its file (" + error.what() +
                      "); free the data folder or give a ranking-url");
            }
        }
        if (service) {
            const auto path = std::string_view(job.request.url).substr(BUILT_IN_RANKING_URL.size());
            job.response = {.status = 200, .body = service->answer(path, job.request.body)};
        } else {
            job.response = {.isError = true};
        }
        hold.lock();
        answered_.push_back(std::move(job));
        isBusy_ = false;
        changed_.notify_all();
    }
}

}  // namespace vorlan
