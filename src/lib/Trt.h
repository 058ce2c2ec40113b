#pragma once

#include "engine/core/Lifetime.h"
#include "engine/time/Chain.h"
#include "engine/time/Tween.h"

namespace vorlan {

class Engine;

/// The type tags of game-time tweens, which pause, resume and cancel together.
enum TweenType : int {
    TWEEN_TYPE_CHALLENGE = 1,
    TWEEN_TYPE_BONUS = 2,
    TWEEN_TYPE_CREDITS = 9,
};

/// Game time. Everything that must stop while an overlay is up, slow down under the freeze or the bonus wave, or
/// vanish at a stage change runs here: obstacle paths, the star's moves, the effects of a run, the special waves,
/// the credits and the launcher's waits (a tween without properties serves as a timer that can be paused).
/// Start values are read when a tween is made. Lives as long as the game; it steps once a frame on the engine's
/// millisecond clock.
class Trt {
public:
    explicit Trt(Engine& engine);

    TweenHandle to(DisplayObject& object, Tween tween);
    /// A chain of game-time steps on `object`; see `Chain`.
    Chain chain(DisplayObject& object) { return Chain(registry_, object); }

    static void cancel(const TweenHandle& handle) { handle.cancel(); }
    static void pause(const TweenHandle& handle) { handle.pause(); }
    static void resume(const TweenHandle& handle) { handle.resume(); }

    void cancelType(int type);
    void pauseType(int type);
    void resumeType(int type);
    /// Cancels every tween that is not locked: the view does so at each stage start.
    void cancelUnlocked();
    void cancelAll();
    /// Pauses what is registered now; tweens made afterwards run.
    void pauseAll();
    void resumeAll();
    /// 1 is normal speed; every tween registered now, and every one made later, runs at `scale`.
    void timeScaleAll(double scale);
    double timeScale() const { return registry_.timeScale(); }

    std::size_t size() const { return registry_.size(); }
    /// Whether a game-time tween, paused or not, moves `object`.
    bool isMoving(const DisplayObject& object) const { return registry_.isMoving(object); }

    /// The easing of a name that data gives; "linear" for a name the game clock does not know.
    static Easing easingNamed(const char* name);

private:
    TweenRegistry registry_{true};
    Lifetime lifetime_;
};

}  // namespace vorlan
