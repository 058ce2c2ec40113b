/*
 * Plays a queue of tweens, calls and removals on one object, one after another. Each `Chain`
 * method appends a step and calls `advance`, so the first step starts while the chain is still
 * being built. The `Chain` and the callback of a running tween share ownership of the state; a
 * handle only watches it and does nothing once it is gone.
 */
#include "engine/time/Chain.h"

#include "engine/display/DisplayObject.h"

#include <variant>

namespace vorlan {
namespace {

struct Removal {};
using Step = std::variant<Tween, std::function<void()>, Removal>;

}  // namespace

struct ChainHandle::State : std::enable_shared_from_this<ChainHandle::State> {
    TweenRegistry& clock;
    DisplayObject* object;  ///< Valid while `alive` is; see `TweenRecord`.
    Lifetime::Watch alive;
    std::deque<Step> steps;
    TweenHandle running;
    bool isBusy = false;
    bool isCancelled = false;

    State(TweenRegistry& clock, DisplayObject& object) : clock(clock), object(&object), alive(object.watch()) {}

    /// Starts the next step, unless one runs; calls and removals run at once.
    void advance() {
        // With to(a).then(f).to(b), a starts at once while f and b wait; when a completes, this
        // loop calls f and starts b.
        while (!isBusy && !isCancelled && !steps.empty()) {
            if (!alive.isAlive()) {
                steps.clear();
                return;
            }
            DisplayObject* target = object;
            // Taken off the queue before it runs, since an action may add steps or cancel the
            // chain.
            Step step = std::move(steps.front());
            steps.pop_front();
            if (auto* action = std::get_if<std::function<void()>>(&step)) {
                (*action)();
            } else if (std::holds_alternative<Removal>(step)) {
                steps.clear();
                target->removeSelf();
            } else {
                Tween tween = std::get<Tween>(std::move(step));
                auto onComplete = std::move(tween.onComplete);
                // The tween's own callback runs while the chain is still busy, so steps it adds
                // only queue up. Holding `self` keeps the state alive after the `Chain` has gone.
                tween.onComplete = [self = shared_from_this(), onComplete](DisplayObject& done) {
                    if (onComplete) onComplete(done);
                    self->isBusy = false;
                    self->advance();
                };
                // Set before the hand-over, so that a completion arriving inside the call would
                // not be overwritten.
                isBusy = true;
                running = clock.to(*target, std::move(tween));
            }
        }
    }
};

// Final: nothing clears the flag, so steps added later never start.
void ChainHandle::cancel() const {
    if (auto state = state_.lock()) {
        state->isCancelled = true;
        state->steps.clear();
        state->running.cancel();
    }
}

void ChainHandle::pause() const {
    if (auto state = state_.lock()) state->running.pause();
}

void ChainHandle::resume() const {
    if (auto state = state_.lock()) state->running.resume();
}

bool ChainHandle::isRunning() const {
    const auto state = state_.lock();
    // Queued steps count too, so a chain between two tweens still reads as running.
    return state && !state->isCancelled && (state->running.isRunning() || !state->steps.empty());
}

Chain::Chain(TweenRegistry& clock, DisplayObject& object)
    : state_(std::make_shared<ChainHandle::State>(clock, object)) {}

Chain& Chain::to(Tween step) {
    state_->steps.emplace_back(std::move(step));
    state_->advance();
    return *this;
}

// A tween that changes nothing, so a wait can be paused and cancelled like any other step.
Chain& Chain::wait(Ms time) {
    return to({.time = time});
}

Chain& Chain::then(std::function<void()> action) {
    state_->steps.emplace_back(std::move(action));
    state_->advance();
    return *this;
}

Chain& Chain::remove() {
    state_->steps.emplace_back(Removal{});
    state_->advance();
    return *this;
}

}  // namespace vorlan
