/*
 * Shows a dim and a growing ring in one group at the back of the HUD, and moves that group between
 * numbered stations. start and stop switch the looped opening, while reposition and jump move the
 * group whether or not it is showing. Both run on game time, so they slow with it.
 */
#include "vorlan/controller/cameras/MultiplierRing.h"

#include "vorlan/business/Game.h"
#include "vorlan/entities/Star.h"

namespace vorlan {

MultiplierRing::MultiplierRing(Game& game, Group& hud, const std::array<Point, 6>& positions)
    : game_(game), positions_(positions), group_(&hud.add<Group>()) {
    group_->toBack();
    dim_ = &group_->add<Rect>(900, 450);
    dim_->fillColor = {0, 0, 0, 1};
    dim_->alpha = 0.3;
    dim_->isVisible = false;
    ring_ = &group_->add<Circle>(500);
    ring_->strokeWidth = 500;
    ring_->strokeColor = {0, 0, 0, 1};
    ring_->isHollow = true;
    ring_->alpha = 0.05;
    ring_->isVisible = false;
    reposition(Star::POS_CENTRE);
}

void MultiplierRing::start() {
    dim_->isVisible = ring_->isVisible = true;
    opening_.cancel();
    open();
}

void MultiplierRing::open() {
    ring_->xScale = ring_->yScale = 0.02;
    // Waits 700 ms as a small dot, grows for a second and calls itself again. The steps are locked
    // so that the cancelUnlocked of a stage start does not break the loop.
    opening_ = game_.trt.chain(*ring_)
                   .to({.time = 700ms, .isLocked = true})
                   .to({.xScale = 1, .yScale = 1, .time = 1000ms, .isLocked = true})
                   .then([this] { open(); });
}

void MultiplierRing::stop() {
    opening_.cancel();
    dim_->isVisible = ring_->isVisible = false;
}

void MultiplierRing::reposition(int position) {
    move_.cancel();
    currentPos_ = position;
    // Stations count from 1, so station 1 is index 0; a number outside 1 to 6 throws.
    group_->x = positions_.at(std::size_t(position - 1)).x;
    group_->y = positions_.at(std::size_t(position - 1)).y;
}

void MultiplierRing::jump(int position, Ms time, Easing easing) {
    if (position == currentPos_) return;
    const Point target = positions_.at(std::size_t(position - 1));
    // Going away is not recorded: currentPos_ keeps the last station until reposition sets a new
    // one. The height is left unset too, so the group leaves sideways.
    if (position != Star::POS_AWAY) currentPos_ = position;
    move_.cancel();
    std::optional<double> y;
    if (position != Star::POS_AWAY) y = target.y;
    move_ = game_.trt.to(*group_, {.x = target.x, .y = y, .transition = easing, .time = time});
}

}  // namespace vorlan
