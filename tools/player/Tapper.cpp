/*
 * Moves a simulated hand and turns its arrivals into touches, sent to the engine or to a callback.
 * Each step ends the touch of the step before, moves the hand by the engine time passed, and
 * begins a new touch only on the target. A separate function walks the display tree.
 */
#include "Tapper.h"

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"

#include <cmath>
#include <numbers>

namespace vorlan {
namespace {

constexpr double POINTER_SCALE = 2;  // window pixels per point on the 960 x 640 screen
/// The quickest a finger taps again, in ms.
constexpr double TAP_EVERY_MS = 110;

}  // namespace

Tapper::Tapper(Engine& engine, PlayerSkill skill, std::uint32_t seed)
    : engine_(engine), skill_(skill), random_(seed), lastMs_(engine.now()) {}

void Tapper::deliver(int phase, Point at) {
    if (finger_) return finger_(phase, at);
    engine_.deliver(PointerInput{0, static_cast<TouchPhase>(phase), {at.x * POINTER_SCALE, at.y * POINTER_SCALE}});
}

// The length is aimError times the root of -2 ln u: u = 0.5 with an aimError of 10 misses by about
// 11.8 points. The floor of 1e-9 keeps the logarithm finite when the draw is zero.
Point Tapper::drawMiss() {
    const double u = std::max(random_.fraction(), 1e-9);
    const double length = skill_.aimError * std::sqrt(-2 * std::log(u));
    const double angle = 2 * std::numbers::pi * random_.fraction();
    return {length * std::cos(angle), length * std::sin(angle)};
}

bool Tapper::step(std::optional<Point> target, bool mayTap) {
    const double now = engine_.now();
    const double elapsed = now - lastMs_;
    lastMs_ = now;
    lift();
    if (!target) return false;
    const double reach = skill_.fingerSpeed * elapsed;
    const double gap = std::hypot(target->x - hand_.x, target->y - hand_.y);
    if (gap > reach) {
        hand_ = {hand_.x + (target->x - hand_.x) * reach / gap, hand_.y + (target->y - hand_.y) * reach / gap};
        return false;
    }
    hand_ = *target;
    if (!mayTap || now - lastTapMs_ < TAP_EVERY_MS) return false;
    lastTapMs_ = now;
    // The miss shifts only the touch while the hand stays on the target, so misses do not add up.
    const Point miss = drawMiss();
    isDown_ = true;
    downAt_ = {hand_.x + miss.x, hand_.y + miss.y};
    deliver(static_cast<int>(TouchPhase::BEGAN), downAt_);
    return true;
}

// Ends the touch where it began, and does nothing when none is down, so it can be called at any
// time.
void Tapper::lift() {
    if (!isDown_) return;
    isDown_ = false;
    deliver(static_cast<int>(TouchPhase::ENDED), downAt_);
}

void eachShownSprite(const Group& group, const std::function<void(const Sprite&)>& visit) {
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
        const DisplayObject& child = group.child(i);
        if (child.isRemoved() || !child.isVisible) continue;
        if (const auto* inner = dynamic_cast<const Group*>(&child)) {
            eachShownSprite(*inner, visit);
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(&child)) {
            visit(*sprite);
        }
    }
}

}  // namespace vorlan
