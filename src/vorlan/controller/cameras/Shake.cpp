/*
 * Throws the view to a random corner around its rest point every 30 ms until a counter reaches its
 * end, then puts it back.
 */
#include "vorlan/controller/cameras/Shake.h"

#include "engine/Engine.h"
#include "vorlan/business/Game.h"

namespace vorlan {
namespace {

constexpr Ms STEP_TIME = 30ms;
constexpr double START_PER_SIZE = -0.2;
constexpr double COUNTER_STEP = 0.1;
constexpr double COUNTER_END = 0.3;

}  // namespace

Shake::Shake(Game& game, DisplayObject& view) : game_(game), view_(view), rest_{view.x, view.y} {}

void Shake::start(int size) {
    timer_.cancel();
    // Size 1 starts at -0.2 and reaches 0.3 after five steps, 150 ms; larger sizes start lower and
    // shake longer.
    counter_ = START_PER_SIZE * size;
    step(size);
}

void Shake::step(int size) {
    counter_ += COUNTER_STEP;
    const double sx = game_.random.draw(1, 2) == 1 ? 1 : -1;
    const double sy = game_.random.draw(1, 2) == 1 ? 1 : -1;
    // Measured from rest, not from the last offset, so the view cannot drift.
    view_.x = rest_.x + sx * size;
    view_.y = rest_.y + sy * size;
    timer_ = game_.engine.timers().after(STEP_TIME, view_.lifetime(), [this, size] {
        if (counter_ < COUNTER_END) {
            step(size);
        } else {
            stop();
        }
    });
}

void Shake::stop() {
    timer_.cancel();
    view_.x = rest_.x;
    view_.y = rest_.y;
}

}  // namespace vorlan
