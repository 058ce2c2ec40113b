#pragma once

#include "Tapper.h"

#include "engine/display/DisplayObject.h"

#include <deque>
#include <map>

namespace vorlan {

class Engine;
class Group;

/// A player of the boss fight who sees only the arena and taps with one finger, as a good human plays it. The eye
/// runs one reaction behind the screen: each thing is acted on only once the player has had time to notice it, and
/// then where it was a reaction ago, led a little along the way it was going. The bot nearest its dive comes first
/// once one has come down into the lower part of the screen; otherwise the finger goes to the boss while it is in
/// view, and to the bots still high up while it is away. A hit makes the boss shrug off taps for a moment: the
/// player, who has learnt that rhythm, does not tap it again before, and takes a bot in the meantime or waits over
/// the boss. It never taps near the pause button. It lives as long as the wave it plays.
class ChallengePlayer {
public:
    ChallengePlayer(Engine& engine, const Group& arena, PlayerSkill skill, std::uint32_t seed);

    void setFinger(std::function<void(int phase, Point at)> finger) { tapper_.setFinger(std::move(finger)); }

    /// One look and one finger movement.
    void step();
    void lift() { tapper_.lift(); }

private:
    /// Where the finger goes, and whether it may tap there now.
    struct Aim {
        Point at;
        bool isBoss = false;
        bool mayTap = true;
    };
    std::optional<Aim> chooseAim();

    Engine& engine_;
    const Group& arena_;
    Tapper tapper_;
    /// What the eye has of each thing on screen: when it was first seen, and where it stood frame by frame over
    /// the last reaction.
    struct Track {
        double firstMs = 0;
        std::deque<std::pair<double, Point>> path;
        /// Where the player sees it now: a reaction late, led a little.
        Point seen(double now, double reactionMs) const;
    };
    std::map<const DisplayObject*, Track> seen_;
    /// When the finger last came down on the boss.
    double bossTapMs_ = -1e9;
};

}  // namespace vorlan
