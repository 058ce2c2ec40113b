#pragma once

#include "Tapper.h"

#include "engine/display/DisplayObject.h"

#include <map>

namespace vorlan {

class Engine;
class Group;

/// A player of the bonus wave who sees only the tunnel and taps with one finger: when the countdown ring around an
/// obstacle starts to run, the player notices it one reaction later and taps the obstacle, and taps again one
/// reaction after a miss. It lives as long as the wave it plays.
class BonusPlayer {
public:
    BonusPlayer(Engine& engine, const Group& tunnel, PlayerSkill skill, std::uint32_t seed);

    void setFinger(std::function<void(int phase, Point at)> finger) { tapper_.setFinger(std::move(finger)); }

    void step();
    void lift() { tapper_.lift(); }

private:
    std::optional<Point> chooseAim();

    Engine& engine_;
    const Group& tunnel_;
    Tapper tapper_;
    /// Each running ring: when it was first seen running, and when it was tapped last.
    struct Sighting {
        double firstMs = 0;
        double tappedMs = -1e9;
    };
    std::map<const DisplayObject*, Sighting> seen_;
    const DisplayObject* aimedAt_ = nullptr;
};

}  // namespace vorlan
