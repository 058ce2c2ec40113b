#pragma once

#include "engine/time/Tween.h"

#include <deque>
#include <functional>
#include <memory>

namespace vorlan {

class DisplayObject;

/// Refers to a running chain; `cancel` stops whichever step runs and drops the rest.
class ChainHandle {
public:
    ChainHandle() = default;
    void cancel() const;
    void pause() const;
    void resume() const;
    bool isRunning() const;

private:
    friend class Chain;
    struct State;
    explicit ChainHandle(std::weak_ptr<State> state) : state_(std::move(state)) {}
    std::weak_ptr<State> state_;
};

/// Steps of animation on one object, one after the other, on either clock, read top to bottom:
///
///     Chain(clock, popup)
///         .to({.xScale = 1, .yScale = 1, .alpha = 0.8, .transition = easing::outBack, .time = 200ms})
///         .to({.y = popup.y - 15, .alpha = 0, .transition = easing::inQuad, .time = 300ms, .delay = 100ms})
///         .remove();
///
/// The first step starts at once; each further one when the one before completes. The chain ends with its object:
/// once that is removed no further step and no callback runs.
class Chain {
public:
    Chain(TweenRegistry& clock, DisplayObject& object);

    /// Moves the object; the step's own `onComplete` runs before the next step starts.
    Chain& to(Tween step);
    /// Waits, moving nothing.
    Chain& wait(Ms time);
    /// Runs `action` when the chain reaches it.
    Chain& then(std::function<void()> action);
    /// Removes the object when the chain reaches it.
    Chain& remove();

    ChainHandle handle() const { return ChainHandle(state_); }
    operator ChainHandle() const { return handle(); }  // NOLINT: a chain is kept by its handle

private:
    std::shared_ptr<ChainHandle::State> state_;
};

}  // namespace vorlan
