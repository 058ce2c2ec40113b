#pragma once

#include "engine/display/Group.h"
#include "vorlan/business/Obstacle.h"

#include <functional>

namespace vorlan {

class Spaceship;

/// The shot of one spaceship, with its trail: it flies from the ship to the star and then rests there, under the
/// star, until the ship fires again. It lives in draw layer 3 from the ship's creation until the ship or a screen
/// clean destroys it; the player cannot touch it.
class ShipShot final : public Group, public Obstacle {
public:
    /// `onDestroy` lets the ship stop its shot cycle when the shot goes first.
    explicit ShipShot(std::function<void()> onDestroy) : onDestroy_(std::move(onDestroy)) { isTouchable = false; }

    DisplayObject& body() override { return *this; }
    void hit(double) override {}
    int getCurrentScore() const override { return 0; }
    void blackHole() override { destroy(); }
    void stopMove() override {}
    void destroy() override;

private:
    std::function<void()> onDestroy_;
};

}  // namespace vorlan
