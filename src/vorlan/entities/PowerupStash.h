#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Geometry.h"
#include "vorlan/entities/Powerup.h"

#include <array>
#include <cstdint>

namespace vorlan {

class Camera;

/// The power-ups one view offers: a reusable sprite per kind that the run's store allows (all five in a lesson),
/// the draw of a kind, and the launch of one from where a carrier exploded. The view makes it when it is made; it
/// lives as long as the view, whose draw layer 6 holds its sprites.
class PowerupStash {
public:
    /// The most special-move charges a player may hold; no special power-up shows then.
    static constexpr std::int64_t MAX_ZANDREL = 9;

    PowerupStash(Camera& camera, Point zandrelIcon, bool isTutorial);

    /// The kind that a draw r of 1 to 100 gives.
    static int kindOfDraw(std::int64_t r);
    /// A drawn kind's sprite, shown and counted, or null when it is not offered, already flies, or would be a
    /// special move over the most charges.
    Powerup* pick(std::int64_t charges);
    /// Picks one and sets it flying from (x, y).
    Powerup* launch(double x, double y, std::int64_t charges);
    Powerup* sprite(int kind) const { return tblStash_[std::size_t(kind - 1)].get(); }

private:
    Camera& camera_;
    std::array<Ref<Powerup>, NUM_POWERUP_KINDS> tblStash_{};
};

}  // namespace vorlan
