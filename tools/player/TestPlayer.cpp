#include "TestPlayer.h"

#include "engine/Engine.h"
#include "engine/display/Group.h"

#include <cmath>
#include <numbers>

namespace vorlan {
namespace {

constexpr double PLANET_CLEARANCE = 36;
constexpr double SWIPE_ON_WITHIN = 160;
constexpr double POINTER_SCALE = 2;  // window pixels per point on the 960 x 640 screen
constexpr double PLAY_WIDTH = 480;
constexpr double PLAY_HEIGHT = 320;

double dist(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

TestPlayer::TestPlayer(Engine& engine, Group& obstacles, Group& planets, PlayerSkill skill, std::uint32_t seed)
    : engine_(engine), obstacles_(obstacles), planets_(planets), skill_(skill), random_(seed), lastMs_(engine.now()) {}

void TestPlayer::deliver(int phase, Point at) {
    engine_.deliver(PointerInput{0, static_cast<TouchPhase>(phase), {at.x * POINTER_SCALE, at.y * POINTER_SCALE}});
}

bool TestPlayer::isNearPlanet(Point at) const {
    for (std::size_t i = 0; i < planets_.numChildren(); ++i) {
        const DisplayObject& planet = planets_.child(i);
        if (!planet.isShown() || planet.isRemoved()) continue;
        if (dist(planet.stageBounds().centre(), at) < PLANET_CLEARANCE) return true;
    }
    return false;
}

Point TestPlayer::drawMiss() {
    // A miss by a normal spread: two uniform draws give its length and direction.
    const double u = std::max(random_.fraction(), 1e-9);
    const double length = skill_.aimError * std::sqrt(-2 * std::log(u));
    const double angle = 2 * std::numbers::pi * random_.fraction();
    return {length * std::cos(angle), length * std::sin(angle)};
}

std::optional<Point> TestPlayer::chooseAim(Point star) {
    const double now = engine_.now();
    const DisplayObject* best = nullptr;
    double soonest = 1e18;
    std::map<const DisplayObject*, Sighting> stillSeen;
    for (std::size_t i = 0; i < obstacles_.numChildren(); ++i) {
        const DisplayObject& object = obstacles_.child(i);
        if (!object.isShown() || object.isRemoved()) continue;
        const Point at = object.stageBounds().centre();
        if (at.x < 0 || at.x > PLAY_WIDTH || at.y < 0 || at.y > PLAY_HEIGHT) continue;
        const double toStar = dist(at, star);
        auto found = seen_.find(&object);
        Sighting sighting;
        if (found == seen_.end()) {
            sighting = {now, drawMiss(), at, toStar, now};
        } else {
            sighting = found->second;
        }
        // How soon it arrives, in frames, from how fast it closed in since the last look; what hovers comes last.
        const double closing = sighting.toStar - toStar;
        const double soon = closing > 0.05 ? toStar / closing : 1e9 + toStar;
        sighting.last = at;
        sighting.toStar = toStar;
        stillSeen[&object] = sighting;
        if (now - sighting.firstMs < skill_.reactionMs) continue;
        if (soon < soonest) {
            soonest = soon;
            best = &object;
        }
    }
    seen_ = std::move(stillSeen);
    if (!best) return std::nullopt;
    const Point at = best->stageBounds().centre();
    Sighting& chosen = seen_[best];
    // A player who sees the miss aims again, one reaction later.
    if (now - chosen.aimedMs >= skill_.reactionMs) {
        chosen.miss = drawMiss();
        chosen.aimedMs = now;
    }
    const Point miss = chosen.miss;
    return Point{at.x + miss.x, at.y + miss.y};
}

void TestPlayer::step(Point star) {
    const double now = engine_.now();
    const double elapsed = now - lastMs_;
    lastMs_ = now;
    const auto aim = chooseAim(star);
    if (!aim) {
        lift();
        return;
    }
    if (isDown_ && dist(hand_, *aim) > SWIPE_ON_WITHIN) lift();
    const double reach = skill_.fingerSpeed * elapsed;
    const double gap = dist(hand_, *aim);
    const Point next =
        gap <= reach ? *aim
                     : Point{hand_.x + (aim->x - hand_.x) * reach / gap, hand_.y + (aim->y - hand_.y) * reach / gap};
    if (isNearPlanet(next)) {
        lift();
        return;
    }
    hand_ = next;
    if (isDown_) {
        deliver(static_cast<int>(TouchPhase::MOVED), hand_);
    } else if (gap <= reach) {
        isDown_ = true;
        deliver(static_cast<int>(TouchPhase::BEGAN), hand_);
    }
}

void TestPlayer::lift() {
    if (!isDown_) return;
    isDown_ = false;
    deliver(static_cast<int>(TouchPhase::ENDED), hand_);
}

}  // namespace vorlan
