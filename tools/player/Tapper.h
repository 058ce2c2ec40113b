#pragma once

#include "TestPlayer.h"

#include "engine/display/Geometry.h"
#include "lib/Random.h"

#include <functional>
#include <optional>

namespace vorlan {

class Engine;
class Group;
class Sprite;

/// Visits every sprite under `group` that is shown and not being removed, through its nested groups: what a wave
/// player sees of the wave on screen.
void eachShownSprite(const Group& group, const std::function<void(const Sprite&)>& visit);

/// The finger of a player who taps rather than swipes, as the special waves want: it travels at the player's speed
/// to where it is sent, lands there missed by the player's aim, stays down one frame and lifts the next, and taps no
/// quicker than a finger can. It lives as long as the wave player that moves it.
class Tapper {
public:
    Tapper(Engine& engine, PlayerSkill skill, std::uint32_t seed);

    /// Where the touches go, in points of the play area; the engine's input unless set.
    void setFinger(std::function<void(int phase, Point at)> finger) { finger_ = std::move(finger); }

    /// One frame: a finger that was down lifts, then the hand goes on towards `target` and taps once it is there
    /// and may tap again, unless the player holds it back (`mayTap`) and only waits there. Whether it tapped.
    bool step(std::optional<Point> target, bool mayTap = true);
    void lift();

    const PlayerSkill& skill() const { return skill_; }
    Random& random() { return random_; }

private:
    void deliver(int phase, Point at);
    Point drawMiss();

    Engine& engine_;
    std::function<void(int phase, Point at)> finger_;
    PlayerSkill skill_;
    Random random_;
    Point hand_{240, 300};
    Point downAt_;
    bool isDown_ = false;
    double lastMs_ = 0;
    double lastTapMs_ = -1e9;
};

}  // namespace vorlan
