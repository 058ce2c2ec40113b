#include "TestPlayer.h"

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/entities/Particle.h"
#include "vorlan/entities/Powerup.h"
#include "vorlan/entities/Untouchable.h"
#include "vorlan/persistence/StoreItem.h"

#include <cmath>
#include <numbers>

namespace vorlan {
namespace {

/// How far outside a planet's picture the finger stays: more than a planet flies in a frame.
constexpr double PLANET_CLEARANCE = 14;
/// The steps in which a finger's path is looked along, as the engine fills in a fast swipe.
constexpr double PATH_STEP = 4;
constexpr double PAUSE_CLEARANCE = 4;
constexpr double SWIPE_ON_WITHIN = 160;
constexpr double POINTER_SCALE = 2;  // window pixels per point on the 960 x 640 screen
constexpr double PLAY_WIDTH = 480;
constexpr double PLAY_HEIGHT = 320;
/// Frames within which something arriving comes before a ship to tap.
constexpr double ARRIVES_SOON_FRAMES = 60;
/// Points a frame below which something stands still.
constexpr double STILL_PER_FRAME = 0.3;
/// The quickest a finger taps again, in ms.
constexpr double TAP_EVERY_MS = 140;
/// So many things arriving within this many frames make the player reach for the special move.
constexpr int SPECIAL_MOVE_CROWD = 6;
constexpr double SPECIAL_MOVE_WITHIN_FRAMES = 90;
/// The star takes no second special move sooner than this, in ms.
constexpr double SPECIAL_MOVE_EVERY_MS = 3500;
/// A black hole is worth taking when so many things fly within this many points of it.
constexpr int HOLE_CROWD = 5;
constexpr double HOLE_REACH = 70;
/// How far from the star, as a share of the way to a meteor's warning, the finger waits for it.
constexpr double AMBUSH_SHARE = 0.45;
/// Something arriving within this many frames comes before waiting for a meteor.
constexpr double AMBUSH_UNLESS_FRAMES = 40;

double dist(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// Where a thing is as a player sees it: a stone or ice block is its body, not the trail a meteor draws behind it.
Point whereIs(const DisplayObject& object) {
    if (const auto* particle = dynamic_cast<const Particle*>(&object); particle && particle->numChildren() > 1)
        return particle->child(particle->numChildren() - 1).stageBounds().centre();
    return object.stageBounds().centre();
}

}  // namespace

TestPlayer::TestPlayer(Engine& engine, Group& obstacles, Group& planets, const DisplayObject& pauseButton,
                       PlayerSkill skill, std::uint32_t seed)
    : engine_(engine),
      obstacles_(obstacles),
      planets_(planets),
      pauseButton_(pauseButton),
      skill_(skill),
      random_(seed),
      lastMs_(engine.now()) {}

bool TestPlayer::isOnPause(Point at) const {
    return pauseButton_.stageBounds().grown(PAUSE_CLEARANCE).contains(at);
}

void TestPlayer::deliver(int phase, Point at) {
    if (finger_) return finger_(phase, at);
    engine_.deliver(PointerInput{0, static_cast<TouchPhase>(phase), {at.x * POINTER_SCALE, at.y * POINTER_SCALE}});
}

bool TestPlayer::isNearPlanet(Point from, Point to) const {
    const int steps = std::max(1, static_cast<int>(std::ceil(dist(from, to) / PATH_STEP)));
    for (std::size_t i = 0; i < planets_.numChildren(); ++i) {
        const DisplayObject& planet = planets_.child(i);
        // The smoke of a hit ship shares the planets' layer, but a player sees it is no planet.
        if (!dynamic_cast<const Untouchable*>(&planet) || !planet.isShown() || planet.isRemoved()) continue;
        const Bounds box = planet.stageBounds().grown(PLANET_CLEARANCE);
        for (int step = 0; step <= steps; ++step) {
            const double f = double(step) / steps;
            const Point at{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
            if (box.contains(at)) return true;
        }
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

std::optional<Point> TestPlayer::ambush(Point star) {
    if (!warnings_) return std::nullopt;
    const double now = engine_.now();
    std::optional<Point> at;
    double oldest = now;
    for (std::size_t i = 0; i < warnings_->numChildren(); ++i) {
        const auto* warning = dynamic_cast<const Sprite*>(&warnings_->child(i));
        if (!warning || warning->isRemoved() || &warning->sheet() != infoUtilGameplay::METEOR_WARNING.sheet ||
            warning->frame() != infoUtilGameplay::METEOR_WARNING.number) {
            continue;
        }
        const auto found = seen_.find(warning);
        if (found == seen_.end() || now - found->second.firstMs < skill_.reactionMs) continue;
        if (found->second.firstMs < oldest) {
            oldest = found->second.firstMs;
            const Point sign = warning->stageBounds().centre();
            at = Point{star.x + (sign.x - star.x) * AMBUSH_SHARE + found->second.miss.x * 0.5,
                       star.y + (sign.y - star.y) * AMBUSH_SHARE + found->second.miss.y * 0.5};
        }
    }
    return at;
}

int TestPlayer::crowdAround(Point at) const {
    int crowd = 0;
    for (std::size_t i = 0; i < obstacles_.numChildren(); ++i) {
        const DisplayObject& object = obstacles_.child(i);
        if (object.isShown() && !object.isRemoved() && dist(whereIs(object), at) < HOLE_REACH) ++crowd;
    }
    return crowd;
}

const Powerup* TestPlayer::sightedPowerup() {
    const double now = engine_.now();
    const Powerup* nearest = nullptr;
    for (std::size_t i = 0; i < planets_.numChildren(); ++i) {
        const auto* powerup = dynamic_cast<const Powerup*>(&planets_.child(i));
        if (!powerup || !powerup->isShown() || powerup->isRemoved() || !powerup->isTouchable) continue;
        // The dark one is a black hole, kept for when it can swallow a crowd.
        if (powerup->powerupType == STORE_HOLE && crowdAround(powerup->stageBounds().centre()) < HOLE_CROWD) continue;
        const Point at = powerup->stageBounds().centre();
        if (at.x < 0 || at.x > PLAY_WIDTH || at.y < 0 || at.y > PLAY_HEIGHT) continue;
        const auto found = seen_.find(powerup);
        if (found == seen_.end() || now - found->second.firstMs < skill_.reactionMs) continue;
        if (!nearest || dist(at, hand_) < dist(nearest->stageBounds().centre(), hand_)) nearest = powerup;
    }
    return nearest;
}

std::optional<TestPlayer::Aim> TestPlayer::chooseAim(Point star, bool hasShots, int charges) {
    const double now = engine_.now();
    if (starTapsLeft_ > 0) return Aim{star, true, true};
    int crowd = 0;
    const DisplayObject* best = nullptr;
    double soonest = 1e18;
    const DisplayObject* hoverer = nullptr;
    double nearestHover = 1e18;
    std::map<const DisplayObject*, Sighting> stillSeen;
    for (std::size_t i = 0; i < obstacles_.numChildren(); ++i) {
        const DisplayObject& object = obstacles_.child(i);
        if (!object.isShown() || object.isRemoved()) continue;
        const Point at = whereIs(object);
        if (at.x < 0 || at.x > PLAY_WIDTH || at.y < 0 || at.y > PLAY_HEIGHT) continue;
        const double toStar = dist(at, star);
        auto found = seen_.find(&object);
        Sighting sighting;
        if (found == seen_.end()) {
            sighting = {now, drawMiss(), at, toStar, now};
        } else {
            sighting = found->second;
        }
        // How soon it arrives, in frames, from how fast it closed in since the last look.
        const double closing = sighting.toStar - toStar;
        // A ship waits still at its hover points; pieces of what broke drift away instead.
        if (found != seen_.end() && dist(at, sighting.last) < STILL_PER_FRAME) sighting.isShip = true;
        const bool isHovering = sighting.isShip;
        const double soon = closing > 0.05 ? toStar / closing : 1e9 + toStar;
        sighting.last = at;
        sighting.toStar = toStar;
        stillSeen[&object] = sighting;
        if (now - sighting.firstMs < skill_.reactionMs) continue;
        if (soon < SPECIAL_MOVE_WITHIN_FRAMES) ++crowd;
        if (isHovering && dist(at, hand_) < nearestHover) {
            nearestHover = dist(at, hand_);
            hoverer = &object;
        }
        if (soon < soonest) {
            soonest = soon;
            best = &object;
        }
    }
    // Power-ups are remembered from the moment they show, as what flies at the star is.
    for (std::size_t i = 0; i < planets_.numChildren(); ++i) {
        const DisplayObject& object = planets_.child(i);
        if (!dynamic_cast<const Powerup*>(&object) || !object.isShown()) continue;
        const auto found = seen_.find(&object);
        stillSeen[&object] =
            found == seen_.end() ? Sighting{now, drawMiss(), object.stageBounds().centre(), 0, now} : found->second;
    }
    // A meteor's warning blinks, so it is remembered from its first showing as long as it stands in its layer.
    if (warnings_) {
        for (std::size_t i = 0; i < warnings_->numChildren(); ++i) {
            const DisplayObject& object = warnings_->child(i);
            if (!dynamic_cast<const Sprite*>(&object) || object.isRemoved()) continue;
            const auto found = seen_.find(&object);
            stillSeen[&object] =
                found == seen_.end() ? Sighting{now, drawMiss(), object.stageBounds().centre(), 0, now} : found->second;
        }
    }
    seen_ = std::move(stillSeen);
    if (charges > 0 && crowd >= SPECIAL_MOVE_CROWD && now - lastSpecialMs_ >= SPECIAL_MOVE_EVERY_MS) {
        lastSpecialMs_ = now;
        starTapsLeft_ = 2;
        return Aim{star, true, true};
    }
    if (soonest > AMBUSH_UNLESS_FRAMES) {
        if (const auto at = ambush(star)) return Aim{*at};
    }
    const Powerup* powerup = sightedPowerup();
    if (powerup && (soonest > ARRIVES_SOON_FRAMES || powerup->powerupType == STORE_HOLE)) {
        const Point at = powerup->stageBounds().centre();
        const Point miss = seen_[powerup].miss;
        return Aim{{at.x + miss.x * 0.5, at.y + miss.y * 0.5}};
    }
    if (!best) return std::nullopt;
    const bool isShip = hoverer && soonest > ARRIVES_SOON_FRAMES;
    if (isShip) best = hoverer;
    const bool isTap = isShip && hasShots;
    const Point at = whereIs(*best);
    Sighting& chosen = seen_[best];
    // A player who sees the miss aims again, one reaction later.
    if (now - chosen.aimedMs >= skill_.reactionMs) {
        chosen.miss = drawMiss();
        chosen.aimedMs = now;
    }
    const Point miss = chosen.miss;
    return Aim{{at.x + miss.x, at.y + miss.y}, isTap};
}

bool TestPlayer::tap(Point at) {
    const double now = engine_.now();
    if (now - lastTapMs_ < TAP_EVERY_MS) return false;
    lastTapMs_ = now;
    isTapping_ = true;
    deliver(static_cast<int>(TouchPhase::BEGAN), at);
    return true;
}

void TestPlayer::step(Point star, bool hasShots, int charges) {
    const double now = engine_.now();
    const double elapsed = now - lastMs_;
    lastMs_ = now;
    if (isTapping_) {
        // A tap is down for one frame and up the next.
        isTapping_ = false;
        deliver(static_cast<int>(TouchPhase::ENDED), hand_);
    }
    const auto aim = chooseAim(star, hasShots, charges);
    if (!aim) {
        lift();
        return;
    }
    const Point to = aim->at;
    if (isDown_ && (aim->isTap || dist(hand_, to) > SWIPE_ON_WITHIN)) lift();
    const double reach = skill_.fingerSpeed * elapsed;
    const double gap = dist(hand_, to);
    const Point next =
        gap <= reach ? to : Point{hand_.x + (to.x - hand_.x) * reach / gap, hand_.y + (to.y - hand_.y) * reach / gap};
    if (isOnPause(next)) {
        lift();
        return;
    }
    // A finger on the glass touches all it passes over, so it leaves the glass before its path meets a planet and
    // goes on in the air; it comes down only where no planet is near.
    const bool isBlocked = !aim->isStar && isNearPlanet(isDown_ ? hand_ : next, next);
    if (isBlocked) lift();
    hand_ = next;
    if (isBlocked) return;
    if (aim->isTap) {
        if (gap <= reach && tap(hand_) && aim->isStar) --starTapsLeft_;
    } else if (isDown_) {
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
