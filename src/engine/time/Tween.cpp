/*
 * Moves properties of display objects over time. `TweenRegistry` creates the records and steps
 * them in order; each `TweenRecord` adds up its scaled time, gets values from its easing function
 * and writes them to the object. Callbacks may cancel tweens, make new ones or remove the object,
 * so finished records are only marked during a step and erased after it.
 */
#include "engine/time/Tween.h"

#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

// The index in this list is also the index in `targets` and in the start, end, change and given
// arrays, so the order here and in `targets` must stay the same.
constexpr std::array<Property, TweenRecord::PROPERTIES> ORDER{
    Property::X,
    Property::Y,
    Property::WIDTH,
    Property::HEIGHT,
    Property::X_SCALE,
    Property::Y_SCALE,
    Property::ALPHA,
    Property::ROTATION,
    Property::MASK_X,
    Property::MASK_Y,
    Property::MASK_SCALE_X,
    Property::MASK_SCALE_Y,
    Property::MASK_ROTATION,
};

std::array<std::optional<double>, TweenRecord::PROPERTIES> targets(const Tween& t) {
    return {t.x,        t.y,     t.width, t.height,     t.xScale,     t.yScale,      t.alpha,
            t.rotation, t.maskX, t.maskY, t.maskScaleX, t.maskScaleY, t.maskRotation};
}

}  // namespace

TweenRecord::TweenRecord(DisplayObject& object, Tween tween, double nowMs, double timeScale, bool readStartAtOnce)
    : object_(&object), alive_(object.watch()), tween_(std::move(tween)), prevTime_(nowMs), timeScale_(timeScale) {
    // The first threshold is one whole fraction, so the listener does not run at progress 0.
    if (tween_.onFrac) fractionTotal_ = tween_.onFrac->fraction;
    const auto given = targets(tween_);
    for (std::size_t i = 0; i < PROPERTIES; ++i) given_[i] = given[i].has_value();
    if (readStartAtOnce) readStart();
}

void TweenRecord::readStart() {
    if (!alive_.isAlive()) return;
    DisplayObject* object = object_;
    const auto given = targets(tween_);
    for (std::size_t i = 0; i < PROPERTIES; ++i) {
        if (!given[i]) continue;
        start_[i] = object->get(ORDER[i]);
        // With x at 100 and a given x of 20, the end is 120 for a delta tween and 20 otherwise,
        // making the change 20 or -80.
        end_[i] = tween_.delta ? start_[i] + *given[i] : *given[i];
        change_[i] = end_[i] - start_[i];
    }
    hasStart_ = true;
}

void TweenRecord::apply(double t) {
    DisplayObject* object = object_;
    const double duration = tween_.time.count();
    for (std::size_t i = 0; i < PROPERTIES; ++i) {
        if (!given_[i]) continue;
        // The end is written as given: start + change can miss it by a rounding.
        const double value = t >= duration ? end_[i] : tween_.transition(t, start_[i], change_[i], duration);
        object->set(ORDER[i], value);
    }
}

bool TweenRecord::step(double nowMs) {
    if (isFinished_) return false;
    // A paused tween of an object that has gone would otherwise wait for a resume that can move nothing.
    if (!alive_.isAlive()) {
        isFinished_ = true;
        return false;
    }
    if (!isActive_) {
        // The clock is followed while paused, so the pause does not count as elapsed time after
        // `resume`.
        prevTime_ = nowMs;
        return true;
    }
    const double elapsed = nowMs - prevTime_;
    prevTime_ = nowMs;
    DisplayObject* object = object_;
    if (tween_.onStart) {
        // Moved out and cleared so that it runs once, on the first active step, even if the delay
        // has not passed yet.
        const auto onStart = std::move(tween_.onStart);
        tween_.onStart = nullptr;
        onStart(*object);
        // The callback may have cancelled this tween or removed the object; nothing more may be
        // written then.
        if (isFinished_ || !alive_.isAlive()) return false;
    }
    // Scaling each slice as it comes means a new time scale affects only later time. The delay is
    // scaled too: at scale 2, 60 ms use up a delay of 100 and leave t at 20.
    timePassed_ += elapsed * timeScale_;
    const double t = timePassed_ - tween_.delay.count();
    if (t <= 0) return true;
    // Reached with no start values when the registry does not read them at creation; they are then
    // taken after the delay, including what other tweens did meanwhile.
    if (!hasStart_) readStart();
    const double duration = tween_.time.count();
    if (t < duration) {
        // The listener runs before this step's values are written, so it sees the object as it was
        // left before.
        if (tween_.onFrac && t / duration >= fractionTotal_) {
            fractionTotal_ += tween_.onFrac->fraction;
            tween_.onFrac->listener(*object);
            if (isFinished_ || !alive_.isAlive()) return false;
        }
        apply(t);
        return true;
    }
    apply(duration);
    ++iteration_;
    // Zero or less repeats forever. With delay 100, time 300 and t = 350, `timePassed_` becomes
    // 150, so the delay is not waited again.
    if (tween_.iterations <= 0 || iteration_ < tween_.iterations) {
        // The next round starts from the same values, and the time beyond the end carries over.
        timePassed_ = tween_.delay.count() + std::fmod(t - duration, std::max(duration, 1.0));
        apply(0);
        return true;
    }
    if (tween_.onFrac && tween_.onFrac->fraction <= 1) {
        tween_.onFrac->listener(*object);
        if (isFinished_) return false;
    }
    if (tween_.onComplete) {
        const auto onComplete = tween_.onComplete;
        onComplete(*object);
    }
    // Set after `onComplete`, so inside that callback the tween still counts as running.
    isFinished_ = true;
    return false;
}

void TweenHandle::cancel() const {
    if (auto record = record_.lock()) record->cancel();
}

void TweenHandle::pause() const {
    if (auto record = record_.lock()) record->pause();
}

void TweenHandle::resume() const {
    if (auto record = record_.lock()) record->resume();
}

bool TweenHandle::isRunning() const {
    const auto record = record_.lock();
    // A paused tween counts as running.
    return record && !record->isFinished();
}

TweenHandle TweenRegistry::to(DisplayObject& object, Tween tween) {
    auto record = std::make_shared<TweenRecord>(object, std::move(tween), nowMs_, timeScale_, readStartAtOnce_);
    records_.push_back(record);
    return TweenHandle(record);
}

void TweenRegistry::step(double nowMs) {
    // Set before the loop so that tweens made by callbacks start from this step's time.
    nowMs_ = nowMs;
    // Records made by callbacks during this step join at the end and first move in the next.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count && i < records_.size(); ++i) {
        const auto record = records_[i];  // a callback may cancel everything; keep this one alive meanwhile
        record->step(nowMs);
    }
    // Erasing waits until the loop is over, which keeps the indices valid.
    std::erase_if(records_, [](const auto& record) { return record->isFinished(); });
}

void TweenRegistry::forEach(const std::function<void(TweenRecord&)>& action) {
    // Works on a copy, so `action` may add tweens. One that an earlier call cancelled is skipped.
    const auto records = records_;
    for (const auto& record : records) {
        if (!record->isFinished()) action(*record);
    }
}

void TweenRegistry::cancelIf(const std::function<bool(const TweenRecord&)>& match) {
    // Walks the list itself, so `match` must not add tweens. Cancelled records stay until the next
    // step.
    for (const auto& record : records_) {
        if (!record->isFinished() && match(*record)) record->cancel();
    }
}

void TweenRegistry::setTimeScale(double scale) {
    timeScale_ = scale;
    // Tweens made later get the scale from `to`; those already in flight have to be told.
    for (const auto& record : records_) record->setTimeScale(scale);
}

bool TweenRegistry::isMoving(const DisplayObject& object) const {
    return std::any_of(records_.begin(), records_.end(), [&](const auto& record) { return record->moves(object); });
}

std::size_t TweenRegistry::size() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& record) { return !record->isFinished(); }));
}

}  // namespace vorlan
