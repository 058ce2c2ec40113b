#pragma once

#include "engine/display/Sprite.h"
#include "engine/time/Chain.h"
#include "vorlan/entities/PowerupKind.h"

namespace vorlan {

class Camera;

/// One collectable power-up of a kind: a spinning, tinted jewel in draw layer 6 that drifts for a few seconds and
/// is collected by a touch. The stash of a view keeps one of each kind the run offers and reuses it, so it lives as
/// long as the view; between flights it stands hidden.
class Powerup : public Sprite {
public:
    /// Frame 9 of its animation is the special move's icon.
    static constexpr int ZANDREL_FRAME = 9;

    Powerup(Camera& camera, int kind, Point zandrelIcon);

    const int powerupType;
    bool isTouchable = false;
    /// Taken by a touch in this flight: a special move flying to its counter must not be taken again.
    bool isCollected = false;
    /// Counted in the view's live count while it flies, and a second longer for a shield or a special move.
    bool isCounted = false;

    /// Starts a flight from (x, y): a quick first move, then a slow drift, then it shrinks away.
    void fly(double x, double y);
    /// Takes it out of play; it stays in the stash for the next pick.
    void release();
    /// Also removes it from the view.
    void destroy();

private:
    bool collect();
    void uncount();

    Camera& camera_;
    Point zandrelIcon_;
    ChainHandle trtPck_;
    /// The second of a shield's or a special move's count after its flight; a new flight keeps the count instead.
    TweenHandle countHold_;
};

}  // namespace vorlan
