/*
 * Keeps timers as shared records that `step` checks against the given time, while handles hold
 * weak references and only mark records cancelled. A record leaves the list at the end of a step,
 * once it is cancelled, used up or without its owner.
 */
#include "engine/time/Timers.h"

#include <algorithm>

namespace vorlan {

struct TimerHandle::Record {
    Lifetime::Watch owner;
    double period;
    double dueMs;
    int count;
    int fired = 0;
    std::uint64_t madeInFrame;
    std::function<void(int)> callback;
    bool isCancelled = false;
};

void TimerHandle::cancel() const {
    if (auto record = record_.lock()) record->isCancelled = true;
}

bool TimerHandle::isPending() const {
    const auto record = record_.lock();
    return record && !record->isCancelled && record->owner.isAlive();
}

TimerHandle Timers::after(Ms delay, const Lifetime& owner, std::function<void()> callback) {
    return every(delay, 1, owner, [callback = std::move(callback)](int) { callback(); });
}

TimerHandle Timers::every(Ms period, int count, const Lifetime& owner, std::function<void(int)> callback) {
    // The values follow the field order of `Record`. The due time counts from the last `step`, not
    // from the moment of this call.
    auto record = std::make_shared<TimerHandle::Record>(TimerHandle::Record{
        owner.watch(), period.count(), nowMs_ + period.count(), count, 0, frame_, std::move(callback)});
    records_.push_back(record);
    return TimerHandle(record);
}

void Timers::step(double nowMs) {
    nowMs_ = nowMs;
    ++frame_;
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The shared pointer is copied because a callback may add a timer, which can reallocate
        // the list.
        const auto record = records_[i];
        if (record->madeInFrame >= frame_) continue;
        // A long frame may owe several ticks of a repeating timer; each runs, in order.
        while (!record->isCancelled && record->owner.isAlive() && record->dueMs <= nowMs_ + 1e-9 &&
               (record->count <= 0 || record->fired < record->count)) {
            ++record->fired;
            // Count and due time move on before the callback runs. With period 100 and due time
            // 1100, a step at 1350 fires three times and leaves 1400. The minimum of 1 keeps a
            // zero period from looping forever.
            record->dueMs += std::max(record->period, 1.0);
            record->callback(record->fired);
        }
        if (record->count > 0 && record->fired >= record->count) record->isCancelled = true;
    }
    std::erase_if(records_, [](const auto& record) { return record->isCancelled || !record->owner.isAlive(); });
}

std::size_t Timers::size() const {
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(), [](const auto& record) {
        return !record->isCancelled && record->owner.isAlive();
    }));
}

}  // namespace vorlan
