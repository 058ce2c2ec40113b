#pragma once

#include "engine/core/Lifetime.h"
#include "engine/time/Easing.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorlan {

class DisplayObject;

/// Milliseconds, whole or not: `200ms` and `Ms{numTime}` both serve.
using Ms = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

/// One step of animation: the properties to move and how. A property is animated whenever it is given, 0 included.
/// Both clocks take it; the fields marked "game time" mean something only there.
struct Tween {
    std::optional<double> x, y, width, height, xScale, yScale, alpha, rotation;
    std::optional<double> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
    /// The given values are offsets from the object's current values, not end values.
    bool delta = false;
    Easing transition = easing::linear;
    Ms time = 500ms;
    Ms delay = 0ms;
    /// How often it runs, each time from its start values; 0 runs forever.
    int iterations = 1;
    /// Game time: kept by `cancelUnlocked`.
    bool isLocked = false;
    /// Game time: the tag that `cancelType`, `pauseType` and `resumeType` match.
    std::optional<int> type;
    std::function<void(DisplayObject&)> onStart;
    std::function<void(DisplayObject&)> onComplete;
    /// Game time: `listener` runs each time the progress passes another multiple of `fraction`.
    struct Fraction {
        double fraction = 1;
        std::function<void(DisplayObject&)> listener;
    };
    std::optional<Fraction> onFrac;
};

/// A tween in flight. The registry that made it owns it; others hold a `TweenHandle`.
class TweenRecord {
public:
    static constexpr std::size_t PROPERTIES = 13;

    TweenRecord(DisplayObject& object, Tween tween, double nowMs, double timeScale, bool readStartAtOnce);

    bool isActive() const { return isActive_; }
    bool isLocked() const { return tween_.isLocked; }
    std::optional<int> type() const { return tween_.type; }
    bool isFinished() const { return isFinished_; }
    /// Whether it still has `object` to move.
    bool moves(const DisplayObject& object) const { return !isFinished_ && alive_.isAlive() && object_ == &object; }

    void pause() { isActive_ = false; }
    void resume() { isActive_ = true; }
    void setTimeScale(double scale) { timeScale_ = scale; }
    /// Ends it without its callbacks.
    void cancel() { isFinished_ = true; }

    /// Moves it on to `nowMs` and runs what falls due; returns false once it has finished.
    bool step(double nowMs);

private:
    void readStart();
    void apply(double t);

    /// Valid while `alive_` is: an object's memory outlives its lifetime until the end of the frame. A tween may be
    /// made in the constructor of the object it moves, before any shared pointer to it exists.
    DisplayObject* object_;
    Lifetime::Watch alive_;
    Tween tween_;
    std::array<double, PROPERTIES> start_{};
    std::array<double, PROPERTIES> end_{};
    std::array<double, PROPERTIES> change_{};
    std::array<bool, PROPERTIES> given_{};
    bool hasStart_ = false;
    double prevTime_;
    double timePassed_ = 0;
    double timeScale_;
    double fractionTotal_ = 0;
    int iteration_ = 0;
    bool isActive_ = true;
    bool isFinished_ = false;
};

/// Refers to a tween that may have finished; then every call does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenRecord> record) : record_(std::move(record)) {}

    void cancel() const;
    void pause() const;
    void resume() const;
    bool isRunning() const;

private:
    std::weak_ptr<TweenRecord> record_;
};

/// The tweens of one clock, in the order they were made. The wall clock's transitions and the game clock are
/// each one; each steps once a frame. What is made during a step first moves in the next.
class TweenRegistry {
public:
    /// `readStartAtOnce`: the game clock reads start values when a tween is made, the wall clock when its delay
    /// has passed.
    explicit TweenRegistry(bool readStartAtOnce) : readStartAtOnce_(readStartAtOnce) {}

    TweenHandle to(DisplayObject& object, Tween tween);
    void step(double nowMs);
    void setNow(double nowMs) { nowMs_ = nowMs; }

    /// Calls `action` on every registered record, in order.
    void forEach(const std::function<void(TweenRecord&)>& action);
    void cancelIf(const std::function<bool(const TweenRecord&)>& match);
    /// Whether a tween that has not finished, paused or not, moves `object`.
    bool isMoving(const DisplayObject& object) const;
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale);
    std::size_t size() const;

private:
    bool readStartAtOnce_;
    double nowMs_ = 0;
    double timeScale_ = 1;
    std::vector<std::shared_ptr<TweenRecord>> records_;
};

}  // namespace vorlan
