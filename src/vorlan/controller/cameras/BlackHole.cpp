/*
 * Catches the obstacles around a point and animates them and the vortex side by side. Each caught
 * obstacle has its own chain, which adds its score to a shared tally on arrival; the vortex's
 * chain closes that tally 900 ms after opening and reports the sum once. The chains hold the tally
 * jointly, so it outlives the call that made it.
 */
#include "vorlan/controller/cameras/BlackHole.h"

#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"

#include <cmath>

namespace vorlan {
namespace {

constexpr int LAYER_OBSTACLES = 5;
constexpr int LAYER_VORTEX = 4;
// An obstacle 150 points away travels for 300 ms and shrinks for 200 ms, so it arrives after 500
// ms.
constexpr double PULL_MS_PER_POINT = 2;

}  // namespace

BlackHole::BlackHole(Camera& camera, Sprite& vortex, double radius, double vortexSize)
    : camera_(camera), vortex_(vortex), radius_(radius), vortexSize_(vortexSize) {}

int BlackHole::open(Point centre) {
    Game& game = camera_.game();
    auto hole = std::make_shared<Catch>();
    int caught = 0;
    Group& layer = camera_.layer(LAYER_OBSTACLES);
    // Testing before the decrement keeps the unsigned index valid, also for an empty layer.
    for (std::size_t i = layer.numChildren(); i-- > 0;) {
        auto* obstacle = dynamic_cast<Obstacle*>(&layer.child(i));
        // Skips children that are no obstacles, and those already exploding, on the star or held
        // by a hole, so none is caught twice.
        if (!obstacle || obstacle->isExploding || obstacle->isOnStar || obstacle->isInBlackHole) continue;
        DisplayObject& body = obstacle->body();
        const double distance = std::hypot(body.x - centre.x, body.y - centre.y);
        if (distance >= radius_) continue;
        ++caught;
        obstacle->stopMove();
        obstacle->isInBlackHole = true;
        obstacle->shedForBlackHole();
        game.trt.chain(body)
            .to({.x = centre.x,
                 .y = centre.y,
                 .transition = easing::inQuad,
                 .time = Ms(distance * PULL_MS_PER_POINT),
                 .isLocked = true})
            .to({.xScale = 0.2, .yScale = 0.2, .alpha = 0, .time = 200ms, .isLocked = true})
            .then([hole, obstacle] {
                // The score is read on arrival, not at the catch. From 400 points away that is
                // after 1000 ms, too late for the sum, but the obstacle is still swallowed.
                if (!hole->isScored) hole->sum += obstacle->getCurrentScore();
                obstacle->blackHole();
            });
    }
    if (caught >= CATCH_FOR_STAT) camera_.addStat("nBlackHole", 1);

    vortex_.x = centre.x;
    vortex_.y = centre.y;
    vortex_.xScale = vortex_.yScale = 0.1;
    vortex_.isVisible = true;
    camera_.add(vortex_, LAYER_VORTEX);
    // Turning goes on from the present angle, so a reused vortex does not jump back.
    const double turn = vortex_.rotation;
    game.trt.chain(vortex_)
        .to({.xScale = vortexSize_, .yScale = vortexSize_, .rotation = turn + 30, .time = 300ms, .isLocked = true})
        .then([&game] { game.playSound(SoundId::VORTEX); })
        .to({.rotation = turn + 120, .time = 600ms, .isLocked = true})
        .then([this, hole] {
            hole->isScored = true;
            camera_.updateScore({int(hole->sum), vortex_.x, vortex_.y});
        })
        .to({.xScale = 0.01, .yScale = 0.01, .rotation = turn + 480, .time = 200ms, .isLocked = true})
        .then([this] { vortex_.isVisible = false; });
    return caught;
}

}  // namespace vorlan
