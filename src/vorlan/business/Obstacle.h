#pragma once

#include "engine/display/DisplayObject.h"

#include <cstdint>

namespace vorlan {

/// How hard a hit is: the star's energy touch, or a shot from a tap.
inline constexpr double STRENGTH_ENERGY = 0.8;
inline constexpr double STRENGTH_SHOT = 2;

/// What the view, the star and the special waves may do to anything that flies at the star: stones, ice blocks,
/// meteors, spaceships and untouchables. The entity is a display group in one of the view's draw layers and this is
/// its role; it lives until it is destroyed or removed with its layer.
class Obstacle {
public:
    virtual ~Obstacle() = default;

    /// The entity as it is drawn, for its position and for removal.
    virtual DisplayObject& body() = 0;
    /// A touch (`STRENGTH_ENERGY`) or a shot (`STRENGTH_SHOT`).
    virtual void hit(double strength) = 0;
    /// The points that destroying it now is worth.
    virtual int getCurrentScore() const = 0;
    /// Silent removal into the black hole.
    virtual void blackHole() = 0;
    /// What the black hole takes away as it starts to pull the obstacle in: a stone's trail, a ship's health ring.
    virtual void shedForBlackHole() {}
    /// Cancels its tweens and handlers.
    virtual void stopMove() = 0;
    /// Uncounts and removes it.
    virtual void destroy() = 0;
    /// What reaching the star costs it (negative), and how hard the view shakes for it, 1 to 3.
    virtual double getDamage() const { return 0; }
    virtual int getSize() const { return 1; }

    bool isObstacle = true;
    bool isExploding = false;
    bool isTouchable = true;
    bool isOnStar = false;
    bool isPowerup = false;
    /// Being pulled into a black hole: no hit reaches it any more.
    bool isInBlackHole = false;
};

/// An obstacle held between two events, as the view's touch and tap lists hold it: it reads as null once the
/// entity has been removed or is on its way into a black hole, so a stale entry is skipped, never hit.
class ObstacleRef {
public:
    ObstacleRef() = default;
    explicit ObstacleRef(Obstacle& obstacle) : obstacle_(&obstacle), watch_(obstacle.body().watch()) {}

    Obstacle* get() const { return watch_.isAlive() && !obstacle_->isInBlackHole ? obstacle_ : nullptr; }
    bool is(const Obstacle& other) const { return obstacle_ == &other; }

private:
    Obstacle* obstacle_ = nullptr;
    Lifetime::Watch watch_;
};

}  // namespace vorlan
