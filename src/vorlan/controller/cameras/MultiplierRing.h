#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/time/Chain.h"
#include "engine/time/Tween.h"

#include <array>
#include <functional>

namespace vorlan {

class Game;

/// The sign that the multiplier is up: a dim over the play and a faint ring that keeps opening from the star.
/// The group follows the star between its stations. It lies at the back of the HUD and lives as long as the view.
class MultiplierRing {
public:
    MultiplierRing(Game& game, Group& hud, const std::array<Point, 6>& positions);

    void start();
    void stop();
    bool isShowing() const { return dim_->isVisible; }

    int currentPos() const { return currentPos_; }
    void reposition(int position);
    void jump(int position, Ms time, Easing easing);
    Group& group() const { return *group_; }
    const Circle& ring() const { return *ring_; }

private:
    void open();

    Game& game_;
    std::array<Point, 6> positions_;
    Group* group_;
    Rect* dim_;
    Circle* ring_;
    int currentPos_ = 5;
    ChainHandle opening_;
    TweenHandle move_;
};

}  // namespace vorlan
