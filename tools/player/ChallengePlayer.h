#pragma once

#include "Tapper.h"

#include "engine/display/DisplayObject.h"

#include <map>

namespace vorlan {

class Engine;
class Group;

/// A player of the boss fight who sees only the arena and taps with one finger: a bot that has come down into the
/// lower part of the screen is tapped first, the lowest of them first; otherwise the finger goes to the boss while
/// it is in view, and to the bots still high up while it is away. Each thing is acted on only once the player has
/// had time to notice it. It lives as long as the wave it plays.
class ChallengePlayer {
public:
    ChallengePlayer(Engine& engine, const Group& arena, PlayerSkill skill, std::uint32_t seed);

    void setFinger(std::function<void(int phase, Point at)> finger) { tapper_.setFinger(std::move(finger)); }

    /// One look and one finger movement.
    void step();
    void lift() { tapper_.lift(); }

private:
    std::optional<Point> chooseAim();

    Engine& engine_;
    const Group& arena_;
    Tapper tapper_;
    /// When each thing on screen was first seen.
    std::map<const DisplayObject*, double> seen_;
};

}  // namespace vorlan
