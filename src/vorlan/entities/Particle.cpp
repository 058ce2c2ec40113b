/*
 * Builds one flying obstacle from a launch item and carries it through to its end. launch() puts
 * it in the view, setUp() settles its random values, sprites, path and count, and move() flies the
 * waypoints one after the other, each tween's end starting the next. After the last waypoint it
 * explodes on the star; a hit makes it explode sooner, for points. explode() stops the tweens and
 * plays the burst, whose end calls destroy(), where the particle leaves the view and its count.
 */
#include "vorlan/entities/Particle.h"

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/input/TouchEvent.h"
#include "lib/Vector2D.h"
#include "sheets/infoObstacles.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/entities/LaunchRing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorlan {
namespace {

struct ParticleClass {
    int damage;
    int scoreIce;
    int scoreStone;
    double stopRadius;
    Ms explosion;
    double explosionIce;
    double explosionStone;
};

// Indexed by size minus one, so the order of the rows matters. The stop radius is the distance
// from the star at which a path ends; ice and stone of one size share it, but differ in score and
// in the scale of the burst.
constexpr std::array<ParticleClass, 3> TBL_PARTICLE_CLASSES{{
    {.damage = -25,
     .scoreIce = 5,
     .scoreStone = 7,
     .stopRadius = 17,
     .explosion = 700ms,
     .explosionIce = 0.6,
     .explosionStone = 0.7},
    {.damage = -50,
     .scoreIce = 7,
     .scoreStone = 9,
     .stopRadius = 19,
     .explosion = 800ms,
     .explosionIce = 0.8,
     .explosionStone = 0.9},
    {.damage = -75,
     .scoreIce = 12,
     .scoreStone = 15,
     .stopRadius = 20,
     .explosion = 900ms,
     .explosionIce = 1.4,
     .explosionStone = 1.5},
}};

constexpr int DRAW_LAYER = 5;
constexpr int WARNING_LAYER = 7;
constexpr int CENTRE_STATION = 5;
constexpr int ASSIST_DOUBLE_POWERUP = 9;
constexpr double DEFAULT_SPIRAL = 8.5;
/// Held where the spiral is flown: from 0.5 the first leg is long enough to fly, below 1 the path comes to an end.
constexpr double MIN_GRAVITY = 0.5;
constexpr double MAX_GRAVITY = 0.97;
constexpr double SPIRAL_STEP_DEGREES = 15;
// Turns a distance into a share of the travel time: a waypoint 200 from the star, with a travel
// time of 3000 ms, gets 3000 * 200 * 0.0005 = 300 ms.
constexpr double SPIRAL_LEG_FACTOR = 0.0005;
constexpr double OFF_CENTRE_TIME = 0.9;
constexpr double MIN_TRAVEL_MS = 2700;
// Without a fly-out an ice leg takes half the travel time, so 2900 ms gives 1450 and falls below
// this bound, while 3000 gives 1500 and stays plain ice.
constexpr double METEOR_LEG_BELOW_MS = 1499;
constexpr double METEOR_LEG_MS = 1200;
constexpr double METEOR_DELAY_MS = 500;
constexpr double FLY_OUT_MS = 300;
constexpr double ICE_TURN = 270;
constexpr double METEOR_TURN = 180;
constexpr double BIG_SCALE = 0.8;
constexpr int BIG = 3;
constexpr const Color BLACK{0, 0, 0, 1};

const ParticleClass& classOf(int size) {
    return TBL_PARTICLE_CLASSES[std::size_t(std::clamp(size, 1, 3) - 1)];
}

int sign(Random& random) {
    return random.draw(2) == 1 ? 1 : -1;
}

Vector2D toVector(Point p) {
    return {p.x, p.y};
}

}  // namespace

// toBack() puts the newcomer behind what the layer already holds, so fragments come out from under
// the burst of their parent.
Particle* Particle::launch(const LaunchItem& item) {
    if (!item.camera) return nullptr;
    const int station = item.camera->getTargetPos();
    if (station < 1 || station > CENTRE_STATION) return nullptr;
    auto& particle = item.camera->layer(DRAW_LAYER).add<Particle>(*item.camera);
    particle.toBack();
    particle.setUp(item, station);
    return &particle;
}

// The order matters: size and kind come before the damage, sprites and path that depend on them,
// and the path must be complete before move() reads it.
void Particle::setUp(const LaunchItem& item, int station) {
    Game& game = camera_.game();
    Random& random = game.random;
    const WaveletRow& row = item.row;
    currentGroup_ = item.currentGroup;
    isTouchable = item.isTouchable.value_or(true);
    if (item.isPowerup) {
        isPowerup = *item.isPowerup;
    } else {
        // In group 5 the odds are one in 30, or one in 24 with the assist.
        const int odds = camera_.codAssist == ASSIST_DOUBLE_POWERUP ? static_cast<int>(0.8 * (35 - currentGroup_))
                                                                    : 35 - currentGroup_;
        isPowerup = random.draw(odds) == 1;
    }
    dir_ = row.turn ? static_cast<int>(row.turn->read(random)) : 1;
    if (dir_ == 0) dir_ = sign(random);
    size_ = std::clamp(static_cast<int>(row.size.read(random)), 1, 3);
    const int position = static_cast<int>(row.position.read(random));
    isAsteroid_ = row.kind == ROW_STONE;

    if (item.pOld && item.pOldLaunched) {
        // Keeps the rows' relative places on the ring: if the earlier row had position 3 and was
        // launched at point 10, a row with position 5 starts at point 12, wrapped round the ring.
        posLaunched_ = LaunchRing::wrap(*item.pOldLaunched + position - static_cast<int>(item.pOld->read(random)));
    } else {
        posLaunched_ = static_cast<int>(random.draw(1, LaunchRing::POINTS));
    }

    const ParticleClass& kind = classOf(size_);
    damage_ = kind.damage;
    score_ = isAsteroid_ ? kind.scoreStone : kind.scoreIce;
    // Rows give the force times ten: 8.5 means 0.85, while 3 is held at 0.5 and 10 at 0.97.
    gravityForce_ = std::clamp((row.spiral ? row.spiral->read(random) : DEFAULT_SPIRAL) / 10, MIN_GRAVITY, MAX_GRAVITY);
    easing_ = Trt::easingNamed(item.easing.c_str());
    buildSprites();

    const Point start = item.start.value_or(LaunchRing::point(station, posLaunched_));
    x = start.x;
    y = start.y;
    // Degrees turned in one leg, not in one second: 1 to 30 either way in group 3. Ice gets a
    // fixed turn later, in generateLine() or becomeMeteor().
    angularVelocity_ = static_cast<double>(random.draw(1, 10.0 * currentGroup_) * sign(random));
    timeToTarget_ = row.time.read(random) * (station != CENTRE_STATION ? OFF_CENTRE_TIME : 1);
    // The floor comes after the off-centre cut: 2800 ms becomes 2520 away from the centre and is
    // then raised to 2700.
    timeToTarget_ = std::max(timeToTarget_, MIN_TRAVEL_MS);

    Point from = start;
    // A fragment first flies out to this point, so the rest of its path has to be worked out from
    // there and not from the start.
    if (item.flyOut) {
        tblPath_.push_back({*item.flyOut, FLY_OUT_MS});
        from = *item.flyOut;
    }
    double numDelay = item.numDelay;
    if (isAsteroid_) {
        generateElipticPath(from);
    } else {
        generateLine(from);
        if (tblPath_.back().numTime < METEOR_LEG_BELOW_MS) {
            tblPath_.back().numTime = METEOR_LEG_MS;
            // Fragments are launched untouchable, so a short leg gives them the 1200 ms but no
            // warning, delay or black tint.
            if (isTouchable) {
                numDelay = METEOR_DELAY_MS;
                becomeMeteor(start);
            }
        }
    }

    // Counted before any delay, so a particle still waiting unseen is part of the view's count,
    // and destroy() can take it off at any moment.
    camera_.counts.particles += 1;
    if (numDelay > 0) {
        isVisible = false;
        // Kept in the same handle as the legs, so stopMove() also calls off a start that is still
        // pending.
        trtPtc_ = game.trt.to(*this, {.delay = Ms(numDelay), .onComplete = [this](DisplayObject&) {
                                          isVisible = true;
                                          move();
                                      }});
    } else {
        move();
    }
}

void Particle::buildSprites() {
    Random& random = camera_.game().random;
    const ParticleClass& kind = classOf(size_);
    const FrameRun looks = isAsteroid_ ? infoObstacles::stones(size_) : infoObstacles::ices(size_);
    const bool isFirstRun = random.draw(2) == 1;
    const FrameRun explosion = isAsteroid_
                                   ? (isFirstRun ? infoObstacles::STONE_EXPLOSION_A : infoObstacles::STONE_EXPLOSION_B)
                                   : (isFirstRun ? infoObstacles::ICE_EXPLOSION_A : infoObstacles::ICE_EXPLOSION_B);
    const double scale = size_ == BIG ? BIG_SCALE : 1;

    // Two groups, because move() turns the body alone: the meteor's trail in the effects group
    // keeps its heading. Added first, it also lies beneath the body.
    effects_ = add<Group>();
    bodyGroup_ = &add<Group>();
    const int look = looks.start + static_cast<int>(random.draw(0, 2));
    sprite_ = &bodyGroup_->add<Sprite>(
        infoObstacles::SHEET,
        std::vector<Sequence>{Sequence::still("s", look), Sequence::run("e", explosion, kind.explosion.count(), 1)});
    sprite_->xScale = scale * sign(random);
    sprite_->yScale = scale * sign(random);
    // Sizes 2 and 3 get a second picture laid over the first, size 1 in about half the cases; with
    // the random mirroring and turn, few pictures give many looks.
    if (size_ > 1 || random.draw(2) == 1) {
        overlay_ = &bodyGroup_->add<Sprite>(infoObstacles::SHEET, looks.start + static_cast<int>(random.draw(0, 2)));
        overlay_->alpha = isAsteroid_ ? 1 : static_cast<double>(random.draw(4, 8)) / 10;
        overlay_->rotation = static_cast<double>(random.draw(0, 359));
        overlay_->xScale = scale * sign(random);
        overlay_->yScale = scale * sign(random);
    }

    bodyGroup_->onTouch([this](const TouchEvent& event) {
        if ((event.phase == TouchPhase::BEGAN || event.phase == TouchPhase::MOVED) && isTouchable) {
            camera_.objectTouch(*this);
        }
        return false;
    });
    bodyGroup_->onTap([this](const TapEvent&) {
        if (isTouchable && !isExploding) camera_.objectTap(*this);
        return false;
    });
}

// Each step turns the offset from the star by 15 degrees and shortens it by the force: from 400
// away at 0.85 the waypoints lie at 340, 289, about 246 and so on. A point at or within the stop
// radius is dropped, so the last one kept lies just outside it.
void Particle::generateElipticPath(Point from) {
    const Vector2D star = camera_.getTarget();
    const double stopRadius = classOf(size_).stopRadius;
    Vector2D offset = vector2d::Sub(toVector(from), star);
    while (true) {
        offset = vector2d::Mult(vector2d::RotateVector(offset, SPIRAL_STEP_DEGREES * dir_), gravityForce_);
        const double r = offset.magnitude();
        if (r <= stopRadius) break;
        const Vector2D at = vector2d::Add(star, offset);
        tblPath_.push_back({{at.x, at.y}, timeToTarget_ * r * SPIRAL_LEG_FACTOR});
    }
}

void Particle::generateLine(Point from) {
    const Vector2D star = camera_.getTarget();
    const Vector2D start = toVector(from);
    Vector2D toward = vector2d::Sub(star, start);
    const double length = toward.magnitude();
    // A start already inside the stop radius gives a reach of 0, so the block stays put instead of
    // flying away from the star.
    const double reach = std::max(length - classOf(size_).stopRadius, 0.0);
    const Vector2D at = length > 0 ? vector2d::Add(start, vector2d::Mult(toward.normalize(), reach)) : start;
    // The divisor grows with the legs already in the path: 3600 ms gives 1800 for a lone leg, but
    // 900 after a fly-out.
    tblPath_.push_back({{at.x, at.y}, timeToTarget_ / (2.0 * static_cast<double>(tblPath_.size() + 1))});
    angularVelocity_ = ICE_TURN * sign(camera_.game().random);
}

void Particle::becomeMeteor(Point start) {
    Game& game = camera_.game();
    isMeteor_ = true;
    angularVelocity_ = METEOR_TURN * sign(game.random);
    sprite_->fillColor = BLACK;
    if (overlay_) overlay_->fillColor = BLACK;

    const Vector2D star = camera_.getTarget();
    const double heading = vector2d::Vec2deg(vector2d::Sub(star, toVector(start)));
    // Half the visible screen's height from the star, towards where the meteor comes from.
    const double reach = game.engine.stage().visibleArea().height() / 2;
    const Vector2D at =
        vector2d::Add(star, vector2d::Mult(vector2d::Normalize(vector2d::Sub(toVector(start), star)), reach));
    auto& warning = camera_.layer(WARNING_LAYER).add<Sprite>(infoUtilGameplay::METEOR_WARNING);
    warning.x = at.x;
    warning.y = at.y;
    warning.rotation = heading;
    const double madeMs = game.engine.now();
    // The limit is tested when a blink cycle of about 800 ms begins: a travel time of 2900 gives
    // 1740 ms, so the cycles near 0, 800 and 1600 ms show the sign and the one near 2400 removes
    // it.
    const double lastsMs = 0.6 * timeToTarget_;
    // The function refers to itself through a weak pointer; a shared one would form a cycle that
    // never frees it.
    auto blink = std::make_shared<std::function<void()>>();
    *blink = [&game, &warning, madeMs, lastsMs, weak = std::weak_ptr(blink)] {
        game.playSound(SoundId::ALERT);
        warning.alpha = 1;
        if (game.engine.now() - madeMs > lastsMs) {
            warning.removeSelf();
            return;
        }
        game.trt.chain(warning).wait(400ms).to({.alpha = 0, .time = 100ms}).wait(300ms).then([weak] {
            if (auto next = weak.lock()) (*next)();
        });
    };
    // The cycle keeps itself alive for as long as the warning shows.
    game.engine.onFrame(warning.lifetime(), [blink](double) {});
    (*blink)();

    const double k = classOf(size_).explosionIce;
    auto& trail = effects_->add<Sprite>(infoObstacles::STREAK);
    trail.anchorX = 0;
    trail.anchorY = 0.5;
    trail.rotation = heading;
    // The negative scale mirrors the streak about its left anchor, so it stretches out behind the
    // meteor, against the heading.
    trail.xScale = -11 * k;
    trail.yScale = 1.5 * k;
    trail.fillColor = BLACK;

    trtPtm_ = game.trt.to(
        *this, {.delay = 800ms, .onComplete = [&game](DisplayObject&) { game.playSound(SoundId::METEORY); }});
}

void Particle::move() {
    // currentPathIndex_ counts from 1, hence the minus one below; an empty path starts no tween.
    if (currentPathIndex_ > tblPath_.size()) return;
    Game& game = camera_.game();
    const Waypoint& leg = tblPath_[currentPathIndex_ - 1];
    // The same angle is turned in each leg, so a stone spins faster as the legs of its spiral get
    // shorter.
    trtRot_ = game.trt.to(*bodyGroup_, {.rotation = angularVelocity_, .delta = true, .time = Ms(leg.numTime)});
    trtPtc_ = game.trt.to(*this, {.x = leg.at.x,
                                  .y = leg.at.y,
                                  .transition = easing_,
                                  .time = Ms(leg.numTime),
                                  .onComplete = [this](DisplayObject&) {
                                      // A fragment can be touched from here on, once its 300 ms
                                      // fly-out is over.
                                      isTouchable = true;
                                      if (currentPathIndex_ < tblPath_.size()) {
                                          ++currentPathIndex_;
                                          move();
                                      } else if (!isExploding) {
                                          isOnStar = true;
                                          explode();
                                      }
                                  }});
}

// The strength is ignored: one hit breaks a particle of any size.
void Particle::hit(double) {
    explode();
}

void Particle::explode() {
    // The burst runs once; a second hit during it must not score or split again.
    if (sprite_->sequence() == "e") return;
    Game& game = camera_.game();
    isExploding = true;
    // Must come before split(), since it also cancels trtPts_, the chain that launches the
    // fragments.
    stopMove();
    sprite_->setSequence("e");
    sprite_->onSprite([this](SpritePhase phase) {
        if (phase == SpritePhase::ENDED) destroy();
    });
    sprite_->play();
    if (effects_ && effects_->numChildren() > 0) {
        game.engine.transition(effects_->child(0)).to({.xScale = 1, .yScale = 0.1, .alpha = 0, .time = 300ms}).remove();
    }
    const ParticleClass& kind = classOf(size_);
    const double scale =
        (isAsteroid_ ? kind.explosionStone : kind.explosionIce) * static_cast<double>(game.random.draw(8, 10)) / 10;
    xScale = yScale = scale;
    if (overlay_) overlay_->isVisible = false;

    // On the star the camera handles the collision, and there are no points, fragments or
    // power-up.
    if (isOnStar) {
        camera_.starCollision(*this);
        return;
    }
    game.playSound(isAsteroid_ ? (size_ == BIG ? SoundId::STONE_BIG : SoundId::STONE)
                               : (size_ == BIG ? SoundId::ICE_BIG : SoundId::ICE));
    camera_.addStat(isAsteroid_ ? "nAsteroidsDestroyed" : "nIcesDestroyed", 1);
    camera_.updateScore({getCurrentScore(), x, y});
    if (size_ == BIG) split();
    if (isPowerup) camera_.addPowerup(x, y);
}

// Both fragments fly outwards, 30 to 60 degrees to either side of the line from the star, one 20
// to 60 away and the other 60 to 100. They start about 1 and 61 ms later, well within the parent's
// 900 ms burst; destroying the parent sooner cancels those still due.
void Particle::split() {
    Random& random = camera_.game().random;
    const Vector2D here{x, y};
    const Vector2D u = vector2d::Normalize(vector2d::Sub(here, camera_.getTarget()));
    const Vector2D outA =
        vector2d::Add(here, vector2d::RotateVector(vector2d::Mult(u, static_cast<double>(random.draw(20, 60))),
                                                   -static_cast<double>(random.draw(30, 60))));
    const Vector2D outB =
        vector2d::Add(here, vector2d::RotateVector(vector2d::Mult(u, static_cast<double>(random.draw(60, 100))),
                                                   static_cast<double>(random.draw(30, 60))));
    trtPts_ = camera_.game()
                  .trt.chain(*this)
                  .wait(1ms)
                  .then([this, outA] {
                      launchFragment({outA.x, outA.y}, -1);
                  })
                  .wait(60ms)
                  .then([this, outB] {
                      launchFragment({outB.x, outB.y}, 1);
                  });
}

void Particle::launchFragment(Point flyOut, int turn) {
    LaunchItem item{.camera = &camera_,
                    .currentGroup = currentGroup_,
                    .isTouchable = false,
                    .start = Point{x, y},
                    .flyOut = flyOut};
    item.row.kind = isAsteroid_ ? ROW_STONE : ROW_ICE;
    item.row.time = ValueSpec::of(timeToTarget_);
    // Size 1 cannot split again, so the breaking ends with this generation.
    item.row.size = ValueSpec::of(1);
    item.row.position = ValueSpec::of(1);
    item.row.spiral = ValueSpec::of(gravityForce_ * 10);
    item.row.turn = ValueSpec::of(turn);
    launch(item);
}

// Breaking it far from the star pays more: a small stone with base 7 at distance 300 gives 49 *
// 300 * 0.002 = 29.4, rounded down to 29.
int Particle::getCurrentScore() const {
    const double d = vector2d::Dist({x, y}, camera_.getTarget());
    return static_cast<int>(std::floor(score_ * score_ * d * 0.002));
}

void Particle::stopMove() {
    trtRot_.cancel();
    trtPtc_.cancel();
    trtPtm_.cancel();
    trtPts_.cancel();
    if (bodyGroup_) {
        bodyGroup_->clearTouchListeners();
        bodyGroup_->clearTapListeners();
    }
}

void Particle::blackHole() {
    // A burst already under way is left to finish and calls destroy() itself.
    if (isExploding) return;
    if (effects_ && effects_->numChildren() > 0) effects_->child(0).removeSelf();
    destroy();
}

void Particle::shedForBlackHole() {
    if (effects_) effects_->removeSelf();
}

// The flag keeps the count from falling twice when several endings meet. Tweens that captured this
// are cancelled before the particle leaves the view.
void Particle::destroy() {
    if (!isNotDestroyed_) return;
    isNotDestroyed_ = false;
    camera_.counts.particles -= 1;
    stopMove();
    removeSelf();
}

}  // namespace vorlan
