#pragma once

#include "engine/core/Lifetime.h"
#include "engine/time/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace vorlan {

/// Refers to a timer that may have ended; then `cancel` does nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    void cancel() const;
    bool isPending() const;

private:
    friend class Timers;
    struct Record;
    explicit TimerHandle(std::weak_ptr<Record> record) : record_(std::move(record)) {}
    std::weak_ptr<Record> record_;
};

/// Wall-clock timers: they run on while game time is paused, and stand still only while the application is
/// suspended. A timer of 0 or 1 ms fires in the next frame; one made during a frame is first looked at in the next.
/// Each belongs to an owner and ends, without running, when its owner does. Lives as long as the engine.
class Timers {
public:
    /// Runs `callback` once, `delay` from now.
    TimerHandle after(Ms delay, const Lifetime& owner, std::function<void()> callback);
    /// Runs `callback` every `period`, `count` times or, for 0, until cancelled. It gets the count so far, from 1.
    TimerHandle every(Ms period, int count, const Lifetime& owner, std::function<void(int)> callback);

    void step(double nowMs);
    std::size_t size() const;

private:
    std::vector<std::shared_ptr<TimerHandle::Record>> records_;
    double nowMs_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace vorlan
