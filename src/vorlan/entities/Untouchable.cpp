/*
 * Plans a planet's whole looping flight at launch and then plays it back as a chain of tweens.
 * `launch` adds the planet to its layer and `setUp` draws the random values, fixes entry, exit and
 * heading, and has the waypoints computed before any movement starts. After an optional hidden
 * delay, `move` runs one leg per call and is called again as each leg completes. The end of the
 * path and a touch both finish in `destroy`, which gives back the count taken in `setUp`.
 */
#include "vorlan/entities/Untouchable.h"

#include "engine/display/Sprite.h"
#include "engine/input/TouchEvent.h"
#include "sheets/infoStar.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/entities/LaunchRing.h"

namespace vorlan {
namespace {

constexpr int DRAW_LAYER = 6;
constexpr int RING_STATION = 5;
/// The heading aims 90 degrees around the ring, six points away; the exit is the neighbouring point.
constexpr int HEADING_STEPS = 18;
// Milliseconds of a leg per unit of distance to the exit and per millisecond of `timeToTarget_`:
// at 4000 and a distance of 200, the leg takes 200 ms.
constexpr double LEG_FACTOR = 0.00025;

Vector2D ringPoint(int index) {
    const Point p = LaunchRing::point(RING_STATION, LaunchRing::wrap(index));
    return {p.x, p.y};
}

}  // namespace

Untouchable& Untouchable::launch(const Params& params) {
    auto& planet = params.camera->layer(DRAW_LAYER).add<Untouchable>(*params.camera);
    planet.setUp(params);
    return planet;
}

void Untouchable::setUp(const Params& params) {
    Game& game = camera_.game();
    Random& random = game.random;
    // `value_or` evaluates its argument even when the parameter is set, so a given value does not
    // shift the random draws that follow.
    entry_ = params.pos.value_or(static_cast<int>(random.draw(1, LaunchRing::POINTS)));
    isTouchable = params.isTouchable.value_or(true);
    const double numDelay = params.numDelay.value_or(100.0 * static_cast<double>(random.draw(1, 40)));
    timeToTarget_ =
        params.timeToTarget.value_or(100.0 * static_cast<double>(random.draw(40, 50)) - 250.0 * params.currentGroup);

    vecVelocityMax_ = static_cast<double>(random.draw(37, 41));
    const int d = random.draw(2) == 1 ? 1 : -1;
    const Vector2D start = ringPoint(entry_);
    exit_ = LaunchRing::wrap(entry_ + d);
    vecTarget_ = ringPoint(exit_);
    // The heading lies on the far side from the exit, which makes the path a loop: from entry 3
    // with d = 1 the exit is 4, but the planet sets off towards point 21.
    vecVelocity_ = vector2d::Mult(vector2d::Normalize(vector2d::Sub(ringPoint(entry_ + HEADING_STEPS * d), start)),
                                  vecVelocityMax_);
    // Needs the target, the starting velocity and `timeToTarget_` already set.
    generateElipticPath(start);

    auto& planet = add<Sprite>(infoStar::UNTOUCHABLE);
    planet.onTouch([this](const TouchEvent& event) {
        if (isTouchable) {
            camera_.untouchable(x, y, event.x, event.y, rotation);
            destroy();
        }
        return true;
    });
    x = start.x;
    y = start.y;
    camera_.counts.untouchables += 1;
    if (numDelay > 0) {
        isVisible = false;
        // This tween moves nothing and serves as a timer. The planet already counts as present
        // while it waits.
        trtUts_ = game.trt.to(*this, {.time = Ms(numDelay), .onComplete = [this](DisplayObject&) {
                                          isVisible = true;
                                          move();
                                      }});
    } else {
        move();
    }
}

// Each step keeps the speed at `vecVelocityMax_` and bends the direction towards the exit.
void Untouchable::generateElipticPath(Vector2D from) {
    Vector2D p = from;
    while (true) {
        const Vector2D steering =
            vector2d::Mult(vector2d::Normalize(vector2d::Sub(vecTarget_, p)), vecAccelerationMax_);
        vecVelocity_ = vector2d::Mult(vector2d::Normalize(vector2d::Add(vecVelocity_, steering)), vecVelocityMax_);
        // The pull grows with every step, so the curve tightens and closes in on the exit instead
        // of circling it.
        vecAccelerationMax_ += 1;
        const Vector2D next = vector2d::Add(p, vecVelocity_);
        const double r = vector2d::Dist(next, vecTarget_);
        // Stops within one step of the exit, or at the waypoint limit. The exit is then added on
        // top, so the path has at least one entry and at most 61.
        if (r > vecVelocityMax_ && tblPath_.size() < std::size_t(MAX_WAYPOINTS)) {
            tblPath_.push_back({{next.x, next.y}, timeToTarget_ * r * LEG_FACTOR});
            p = next;
            continue;
        }
        const double last = tblPath_.empty() ? timeToTarget_ * LEG_FACTOR * vecVelocityMax_ : tblPath_.back().numTime;
        tblPath_.push_back({{vecTarget_.x, vecTarget_.y}, 2 * last});
        return;
    }
}

void Untouchable::move() {
    // The index counts from 1, so it passes the size only after the last leg has completed.
    if (currentPathIndex_ > tblPath_.size()) {
        destroy();
        return;
    }
    const Waypoint& leg = tblPath_[currentPathIndex_ - 1];
    trtUto_ = camera_.game().trt.to(
        *this, {.x = leg.at.x, .y = leg.at.y, .time = Ms(leg.numTime), .onComplete = [this](DisplayObject&) {
                    ++currentPathIndex_;
                    move();
                }});
}

void Untouchable::stopMove() {
    trtUts_.cancel();
    trtUto_.cancel();
}

void Untouchable::destroy() {
    // A second call must not lower the count again.
    if (isRemoved()) return;
    stopMove();
    camera_.counts.untouchables -= 1;
    clearTouchListeners();
    removeSelf();
}

}  // namespace vorlan
