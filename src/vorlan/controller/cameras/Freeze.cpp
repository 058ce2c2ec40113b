/*
 * Slows the game clock and makes the obstacles and visible power-ups on two layers touchable,
 * until the fade of a tint runs out and off puts the clock back. start raises camera_.isFrozen,
 * and off does nothing without that flag. The touchable marks stay on the objects after the
 * freeze.
 */
#include "vorlan/controller/cameras/Freeze.h"

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/entities/Powerup.h"

namespace vorlan {
namespace {

constexpr int TOUCHABLE_LAYERS[]{5, 6};

}  // namespace

Freeze::Freeze(Camera& camera, Rect& tint) : camera_(camera), tint_(tint) {}

void Freeze::start(Ms length, bool isDimmed) {
    Game& game = camera_.game();
    game.playSound(SoundId::FROZEN);
    camera_.isFrozen = true;
    tint_.isVisible = true;
    game.trt.timeScaleAll(TIME_SCALE);
    for (const int number : TOUCHABLE_LAYERS) {
        Group& layer = camera_.layer(number);
        for (std::size_t i = 0; i < layer.numChildren(); ++i) {
            DisplayObject& object = layer.child(i);
            if (auto* obstacle = dynamic_cast<Obstacle*>(&object)) obstacle->isTouchable = true;
            if (auto* powerup = dynamic_cast<Powerup*>(&object);
                powerup && powerup->isVisible && !powerup->isCollected) {
                powerup->isTouchable = true;
            }
        }
    }
    // The old fade goes first, or its end would call off in the middle of the new freeze.
    fade_.cancel();
    fade_ = game.engine.transition(tint_)
                .to({.xScale = 1, .yScale = 1, .alpha = isDimmed ? 0.8 : 1.0, .time = 200ms})
                .to({.xScale = 1.1, .yScale = 1.1, .alpha = 0, .transition = easing::inQuad, .time = length})
                .then([this] {
                    // Comes 200 ms after the length is over: a length of 5000 ms gives 5200 ms of
                    // slow time.
                    camera_.game().playSound(SoundId::UNFROZEN);
                    off();
                });
}

void Freeze::off() {
    if (!camera_.isFrozen) return;
    camera_.isFrozen = false;
    tint_.isVisible = false;
    camera_.game().trt.timeScaleAll(1);
}

}  // namespace vorlan
