#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Geometry.h"
#include "lib/Random.h"

#include <functional>
#include <map>
#include <optional>

namespace vorlan {

class Engine;
class Group;
class Powerup;

/// How a player plays: how late they see something new, how fast their finger travels and how far it misses.
struct PlayerSkill {
    double reactionMs = 250;
    double fingerSpeed = 1.2;  ///< points of the play area per ms
    double aimError = 6;       ///< points, the spread of a miss
};

/// A player who sees only what the screen shows and plays only with one finger: each frame it looks at what flies
/// in the obstacle layer, takes the one that reaches the star first among those it has had time to notice, and swipes
/// through it, missing by its aim error. What hovers instead of closing in is a ship that shoots: when nothing arrives
/// soon, the player goes to it and rubs it with the finger, or taps it as often as a finger can while the HUD shows
/// shots left. A power-up drifting by is fetched when nothing presses, and when many things close in at once while
/// the HUD shows a special move, the player taps the star twice. It lifts the finger away from the planets it must
/// not touch, and never puts it on the pause button. It lives as long as the run it plays.
class TestPlayer {
public:
    TestPlayer(Engine& engine, Group& obstacles, Group& planets, const DisplayObject& pauseButton, PlayerSkill skill,
               std::uint32_t seed);

    /// Where the finger's touches go, in points of the play area; the engine's input unless set. The headless
    /// game's end-to-end tests send them through its finger commands.
    void setFinger(std::function<void(int phase, Point at)> finger) { finger_ = std::move(finger); }

    /// The layer where meteors are announced; unless set, a meteor is first seen when it flies in.
    void setWarnings(const Group& layer) { warnings_ = &layer; }

    /// One look and one finger movement; `star` is where the star shines now, `hasShots` whether a tap fires,
    /// `charges` the special moves the HUD counts.
    void step(Point star, bool hasShots, int charges = 0);
    void lift();

private:
    void deliver(int phase, Point at);
    /// Where the finger goes next, and whether what is there is to be tapped rather than swiped.
    struct Aim {
        Point at;
        bool isTap = false;
        bool isStar = false;
    };
    std::optional<Aim> chooseAim(Point star, bool hasShots, int charges);
    /// Where to hold the finger for the meteor announced longest ago that the player has had time to notice: on its
    /// line, between the warning and the star.
    std::optional<Point> ambush(Point star);
    /// How many things fly close around a point.
    int crowdAround(Point at) const;
    /// The nearest power-up the player has had time to see, if one can be touched and is worth it now.
    const Powerup* sightedPowerup();
    /// Whether the finger went down: it taps no quicker than a finger can.
    bool tap(Point at);
    /// Whether a finger moved on the glass from `from` to `to` would touch a planet or come too close to one.
    bool isNearPlanet(Point from, Point to) const;
    bool isOnPause(Point at) const;

    Engine& engine_;
    std::function<void(int phase, Point at)> finger_;
    Group& obstacles_;
    Group& planets_;
    const Group* warnings_ = nullptr;
    const DisplayObject& pauseButton_;
    PlayerSkill skill_;
    Random random_;
    Point hand_{240, 300};
    bool isDown_ = false;
    bool isTapping_ = false;
    double lastMs_ = 0;
    double lastTapMs_ = -1e9;
    /// Taps still to come of a double tap on the star, and when the last special move was asked for.
    int starTapsLeft_ = 0;
    double lastSpecialMs_ = -1e9;
    /// What the player remembers of each thing on screen: when it was first seen, the miss drawn for it, and where
    /// it was a frame ago, to judge how soon it reaches the star.
    struct Sighting {
        double firstMs = 0;
        Point miss;
        Point last;
        double toStar = 0;
        double aimedMs = 0;
        /// Seen standing still once: a ship, also while it hops.
        bool isShip = false;
    };
    Point drawMiss();
    std::map<const DisplayObject*, Sighting> seen_;
    Ref<DisplayObject> target_;
};

}  // namespace vorlan
