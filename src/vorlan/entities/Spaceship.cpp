/*
 * Runs an enemy ship from entry to exit as a chain of tweens in which the end of one starts the
 * next step. launch creates the ship and setUp places it at an exit point; then move and arrive
 * alternate, with chooseNext picking the grid point and the end of a hover's turn starting the
 * next hop. Beside this runs a second loop, shotStep, and once it has been started it is the one
 * that removes the ship at the exit. hit, explode and destroy cut in from outside, and the handles
 * that stopMove cancels keep both loops from running on.
 */
#include "vorlan/entities/Spaceship.h"

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/input/TouchEvent.h"
#include "lib/Vector2D.h"
#include "sheets/infoObstacles.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/entities/HoverGrid.h"
#include "vorlan/entities/ShipShot.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorlan {
namespace {

// What depends on a ship's size. damage is negative, the sign that Star::addHealth takes for a
// loss, and shotScale is the base that the shot's pulse multiplies.
struct ShipClass {
    int damage;
    int score;
    Easing hop;
    Frame body;
    Frame lights;
    double shotScale;
};

// Row 0 is size 1. In a lesson Star::addHealth picks out the large ship by the exact value -7, so
// a change to that number must be made there too.
const std::array<ShipClass, 3> TBL_SHIP_CLASSES{{
    {.damage = -3,
     .score = 25,
     .hop = easing::outQuart,
     .body = infoObstacles::SHIP_SMALL,
     .lights = infoObstacles::SHIP_SMALL_LIGHT,
     .shotScale = 0.6},
    {.damage = -5,
     .score = 50,
     .hop = easing::inOutQuint,
     .body = infoObstacles::SHIP_MEDIUM,
     .lights = infoObstacles::SHIP_MEDIUM_LIGHT,
     .shotScale = 0.8},
    {.damage = -7,
     .score = 100,
     .hop = easing::inOutBack,
     .body = infoObstacles::SHIP_LARGE,
     .lights = infoObstacles::SHIP_LARGE_LIGHT,
     .shotScale = 1.0},
}};

constexpr int DRAW_LAYER = 5;
constexpr int SHOT_LAYER = 3;
constexpr int SMOKE_LAYER = 6;
constexpr int CENTRE_STATION = 5;
// Bounds the search in chooseNext, so a crowded grid cannot hold it in an endless loop.
constexpr int DRAWS_FOR_A_POINT = 19;
constexpr int LEFT_POINTS = 10;
constexpr int SHOOTING_FROM_MOVE = 3;
constexpr Ms HOP_TIME = 800ms;
constexpr Ms SHOT_WAIT = 300ms;
constexpr Ms TOUCH_LOCK = 250ms;
constexpr Ms LIGHTS_CYCLE = 2500ms;
// A star 200 points away is reached in 2000 ms, so a distant ship hits less often.
constexpr double SHOT_MS_PER_POINT = 10;
constexpr double HOVER_WAIT_MS = 3000;
constexpr double HIT_COST = 25;
constexpr double SMOKE_MS_PER_HEALTH = 20;
constexpr Color BLACK{0, 0, 0, 1};

const ShipClass& classOf(int size) {
    return TBL_SHIP_CLASSES[std::size_t(std::clamp(size, 1, 3) - 1)];
}

double randomSign(Random& random) {
    return random.draw(2) == 1 ? 1 : -1;
}

}  // namespace

// The ship returned is already under way or waiting out its delay. item.camera must not be null.
Spaceship& Spaceship::launch(const LaunchItem& item) {
    auto& ship = item.camera->layer(DRAW_LAYER).add<Spaceship>(*item.camera);
    ship.setUp(item);
    return ship;
}

void Spaceship::setUp(const LaunchItem& item) {
    Game& game = camera_.game();
    Random& random = game.random;
    // The id keys this ship's entry in tblPositions until destroy erases it, so it must be unique
    // within the view.
    id_ = ++camera_.numShipIds;
    isTouchable = item.isTouchable.value_or(true);
    size_ = std::clamp(static_cast<int>(item.row.size.read(random)), 1, 3);
    const int side = std::clamp(static_cast<int>(item.row.position.read(random)), 1, HoverGrid::POINTS);
    const ShipClass& kind = classOf(size_);
    damage_ = kind.damage;
    score_ = kind.score;
    buildChildren();

    const int station = camera_.getTargetPos();
    const Point sidePoint = HoverGrid::point(station, side, game.constants);
    // A drawn point left of the star means entry from the left; one level with the star's x or
    // beyond it means the right. The drawn point serves for nothing else, as the first hop goes to
    // a point that chooseNext picks.
    numPositionCurrent_ = sidePoint.x < camera_.getTarget().x ? HoverGrid::EXIT_LEFT : HoverGrid::EXIT_RIGHT;
    const Point entry = HoverGrid::point(station, numPositionCurrent_, game.constants);
    x = entry.x;
    y = entry.y;
    camera_.tblPositions[id_] = numPositionCurrent_;
    timeToLeave_ = item.row.time.read(random);

    // Counted before any delay, so a ship that still waits unseen is already in the count. destroy
    // takes it out again.
    camera_.counts.spaceships += 1;
    if (item.numDelay > 0) {
        isVisible = false;
        // A tween without a target serves as the wait. It sits in trtShm_, so stopMove also holds
        // back a ship that has not yet appeared.
        trtShm_ = game.trt.to(*this, {.delay = Ms(item.numDelay), .onComplete = [this](DisplayObject&) {
                                          isVisible = true;
                                          move();
                                      }});
    } else {
        move();
    }
}

// Needs size_ to be set, since the frames and the shot's scale come from the ship's class.
void Spaceship::buildChildren() {
    Game& game = camera_.game();
    const ShipClass& kind = classOf(size_);
    ringBack_ = &add<Sprite>(infoUtilGameplay::RING_FULL);
    ringBack_->fillColor = {1, 1, 1, 0.3};
    ringBack_->alpha = 0;
    // Held as a Ref, unlike the other children, because shedForBlackHole removes this ring while
    // the ship lives on.
    ring_ = add<Sprite>(infoUtilGameplay::SHEET,
                        std::vector<Sequence>{Sequence::run("ring", infoUtilGameplay::RING, 0, 1)});
    ring_->fillColor = BLACK;
    ring_->alpha = 0;
    flare_ = &add<Sprite>(infoObstacles::SHIP_FLASH);
    flare_->xScale = flare_->yScale = 0.5;
    flare_->isVisible = false;
    flare_->alpha = 0;
    const int explosion = infoObstacles::SHIP_EXPLOSION.start;
    // The first explosion frame is listed three times, so it fills three of the seven steps and
    // the burst lingers at its start.
    body_ = &add<Sprite>(infoObstacles::SHEET,
                         std::vector<Sequence>{Sequence::still("s", kind.body.number),
                                               Sequence{"e",
                                                        {explosion, explosion, explosion, explosion + 1, explosion + 2,
                                                         explosion + 3, explosion + 4},
                                                        300,
                                                        1}});
    lights_ = &add<Sprite>(kind.lights);
    // Fades the lights out and in again, 1250 ms each way, which fills one timer cycle. The Ref
    // covers a tick that comes when the lights are gone.
    auto blink = [&game, lights = Ref<Sprite>(*lights_)](int) {
        if (Sprite* shown = lights.get())
            game.engine.transition(*shown)
                .to({.alpha = 0, .time = LIGHTS_CYCLE / 2})
                .to({.alpha = 1, .time = LIGHTS_CYCLE / 2});
    };
    blink(0);
    game.engine.timers().every(LIGHTS_CYCLE, 0, lights_->lifetime(), blink);

    // The callback runs when the shot is destroyed, and the ship may be gone by then, hence the
    // watch. Clearing shot_ matters because shotStep, animeShot and explode test it before they
    // use the shot.
    shot_ = &camera_.layer(SHOT_LAYER).add<ShipShot>([this, alive = watch()] {
        if (!alive.isAlive()) return;
        trtShp_.cancel();
        trtShf_.cancel();
        shot_ = nullptr;
    });
    shot_->toBack();
    auto& trail = shot_->add<Sprite>(infoObstacles::STREAK);
    trail.anchorX = 0;
    trail.xScale = 0.7;
    shot_->add<Sprite>(infoObstacles::SHIP_SHOT);
    shot_->xScale = shot_->yScale = kind.shotScale;
    shot_->isVisible = false;

    onTouch([this](const TouchEvent& event) {
        // isTouchable is read at each event, so a change to it takes effect without new listeners.
        if (event.phase == TouchPhase::ENDED || !isTouchable || isExploding || isTouchLocked_) return false;
        // A finger held on a ship wears it down at one energy hit each lock at most; taps are not locked.
        isTouchLocked_ = true;
        trtTouch_ = camera_.game().engine.timers().after(TOUCH_LOCK, lifetime(), [this] { isTouchLocked_ = false; });
        camera_.objectTouch(*this);
        return false;
    });
    onTap([this](const TapEvent&) {
        if (isTouchable && !isExploding) camera_.objectTap(*this);
        return false;
    });
}

// Picks the next point and reserves it. While hover time remains it draws until it finds a point
// that no ship holds; the ship's own point counts as held, so it normally moves on. If all 19
// draws hit held points, the last is used anyway and two ships can share it. Once the time is up,
// it takes the exit on the side of the star where the ship now is.
int Spaceship::chooseNext() {
    Game& game = camera_.game();
    const int station = camera_.getTargetPos();
    int chosen = 0;
    if (timePassed_ < timeToLeave_) {
        const bool isLeftHalf = numPositionCurrent_ <= LEFT_POINTS || numPositionCurrent_ == HoverGrid::EXIT_LEFT;
        for (int draw = 1; draw <= DRAWS_FOR_A_POINT; ++draw) {
            // With the star at the centre station a ship keeps to its half, points 1 to 10 or the
            // rest; at other stations the whole grid is open to it.
            if (station == CENTRE_STATION) {
                chosen = static_cast<int>(isLeftHalf ? game.random.draw(1, LEFT_POINTS)
                                                     : game.random.draw(LEFT_POINTS + 1, HoverGrid::POINTS));
            } else {
                chosen = static_cast<int>(game.random.draw(1, HoverGrid::POINTS));
            }
            const bool isHeld = std::any_of(camera_.tblPositions.begin(), camera_.tblPositions.end(),
                                            [chosen](const auto& entry) { return entry.second == chosen; });
            if (!isHeld) break;
        }
    } else {
        chosen = x < camera_.getTarget().x ? HoverGrid::EXIT_LEFT : HoverGrid::EXIT_RIGHT;
    }
    // Set before the hop begins, so other ships avoid the point while this one is still on its
    // way, and shotStep fires no new shot once the ship heads for an exit.
    numPositionCurrent_ = chosen;
    camera_.tblPositions[id_] = chosen;
    return chosen;
}

// One hop; arrive takes over when it ends and, after the hover, leads back here.
void Spaceship::move() {
    Game& game = camera_.game();
    const int next = chooseNext();
    const Point to = HoverGrid::point(camera_.getTargetPos(), next, game.constants);
    trtShm_ = game.trt.to(*this, {.x = to.x,
                                  .y = to.y,
                                  .transition = classOf(size_).hop,
                                  .time = HOP_TIME,
                                  .onComplete = [this](DisplayObject&) { arrive(); }});
}

void Spaceship::arrive() {
    Game& game = camera_.game();
    // The count starts at 1, so the first arrival makes it 2 and the second makes it 3, the value
    // that starts the shooting.
    ++numCountMoves_;
    if (HoverGrid::isExit(numPositionCurrent_)) {
        isShotActive_ = false;
        // A ship that is still shooting leaves at the cycle's next step, once its last shot has landed.
        if (!hasShot_) destroy();
        return;
    }
    if (numCountMoves_ == SHOOTING_FROM_MOVE) startShot();
    // A small ship hovers for 3001 to 3500 ms, a medium one for 1501 to 2000 and a large one for
    // 1001 to 1500.
    const double w = HOVER_WAIT_MS / size_ + static_cast<double>(game.random.draw(1, 500));
    // Hover time alone counts towards leaving, not the hops. With timeToLeave_ at 4000, hovers of
    // 1800 and 1700 make 3500 and allow another hop; a third of 1600 makes 5100, and the next move
    // is to the exit.
    timePassed_ += w;
    flare_->rotation = 0;
    trtShr_ = game.trt.to(
        *flare_,
        {.rotation = 360 * randomSign(game.random), .delta = true, .transition = easing::outQuad, .time = Ms(w)});
    const double turn = 90.0 * size_ * randomSign(game.random);
    // The same angle and time as the body's turn, so the lights stay in place on the hull.
    trtShl_ = game.trt.to(*lights_, {.rotation = turn, .delta = true, .time = Ms(w)});
    // The end of this turn is what starts the next hop. Cancelling trtTurn_ therefore stops the
    // ship at its point.
    trtTurn_ = game.trt.to(
        *body_, {.rotation = turn, .delta = true, .time = Ms(w), .onComplete = [this](DisplayObject&) { move(); }});
}

// hasShot_ stays true from here on and makes arrive leave the ship's removal to shotStep, while
// isShotActive_ falls again at the exit.
void Spaceship::startShot() {
    isShotActive_ = true;
    hasShot_ = true;
    shotStep();
    animeShot();
}

// Pulses the shot by calling itself after each 600 ms round. Scales are shares of the class's own,
// so a small ship's shot swings between 0.48 and 0.6 in height.
void Spaceship::animeShot() {
    if (!shot_) return;
    trtShf_ = camera_.game()
                  .trt.chain(*shot_)
                  .to({.xScale = 1 * classOf(size_).shotScale, .yScale = 0.8 * classOf(size_).shotScale, .time = 300ms})
                  .to({.xScale = 0.9 * classOf(size_).shotScale, .yScale = 1 * classOf(size_).shotScale, .time = 300ms})
                  .then([this, alive = watch()] {
                      if (alive.isAlive()) animeShot();
                  });
}

// One round of the shot loop: wait 300 ms, fly to the star, report the hit, start again. While the
// ship is on its way to an exit the round is just the wait, repeated until arrive clears
// isShotActive_; the next step then destroys the ship.
void Spaceship::shotStep() {
    Game& game = camera_.game();
    trtShp_ = game.trt.to(*this, {.time = SHOT_WAIT, .onComplete = [this, &game](DisplayObject&) {
                                      if (HoverGrid::isExit(numPositionCurrent_)) {
                                          if (isShotActive_)
                                              shotStep();
                                          else
                                              destroy();
                                          return;
                                      }
                                      if (!shot_) return;
                                      game.playSound(SoundId::SPACESHIP_SHOT);
                                      const Vector2D star = camera_.getTarget();
                                      const Vector2D from{x, y};
                                      // The single shot is brought back to wherever the ship is
                                      // now, which may be in the middle of a hop.
                                      shot_->x = x;
                                      shot_->y = y;
                                      shot_->isVisible = true;
                                      shot_->rotation = vector2d::Vec2deg(vector2d::Sub(from, star));
                                      const double flight = SHOT_MS_PER_POINT * vector2d::Dist(from, star);
                                      // The handle that held the wait now holds the flight, so
                                      // cancelling trtShp_ stops the loop in either phase.
                                      trtShp_ =
                                          game.trt.to(*shot_, {.x = star.x,
                                                               .y = star.y,
                                                               .transition = easing::inQuad,
                                                               .time = Ms(flight),
                                                               .onComplete = [this, alive = watch()](DisplayObject&) {
                                                                   // This tween runs on the shot, not on the ship, so
                                                                   // the ship's life is checked before its members are
                                                                   // touched.
                                                                   if (!alive.isAlive()) return;
                                                                   camera_.starCollision(*this);
                                                                   shotStep();
                                                               }});
                                  }});
}

void Spaceship::hit(double strength) {
    // Strength 1 takes 25 from a small ship and 12.5 from a medium one, so they last 4 and 8 such
    // hits. Health stops at 0.
    health_ = std::max(0.0, health_ - strength * HIT_COST / size_);
    if (!isExploding) showHealth();
    if (health_ > 0) {
        camera_.game().playSound(SoundId::SPACESHIP_HIT);
        // puff renews itself, so a second start would double the smoke.
        if (!isSmokeActive_) {
            isSmokeActive_ = true;
            puff();
        }
    } else {
        explode();
    }
}

// Shows the ring in full and fades it after half a second. The old fades are cancelled first, or
// they would go on dimming a ring that a new hit has just lit.
void Spaceship::showHealth() {
    if (!ring_) return;
    Game& game = camera_.game();
    ring_->setFrame(infoUtilGameplay::ringPosition(health_));
    ringFade_.cancel();
    ringBackFade_.cancel();
    ring_->alpha = ringBack_->alpha = 1;
    ringFade_ = game.engine.transition(*ring_.get()).wait(500ms).to({.alpha = 0, .time = 400ms});
    ringBackFade_ = game.engine.transition(*ringBack_).wait(500ms).to({.alpha = 0, .time = 400ms});
}

// Releases one puff of smoke and sets the timer for the next. The puff lies in a view layer, not
// in the ship, so it stays behind when the ship hops away and finishes its fade even if the ship
// is removed.
void Spaceship::puff() {
    if (isRemoved() || health_ <= 0) return;
    Game& game = camera_.game();
    Random& random = game.random;
    const Vector2D direction = vector2d::Deg2vec(static_cast<double>(random.draw(0, 359)), 1);
    const double length = 10.0 * static_cast<double>(random.draw(2, 6));
    const Ms time = Ms(1000.0 * static_cast<double>(random.draw(1, 3)));
    const double growth = static_cast<double>(random.draw(10, 20)) / 10;
    const double spin = static_cast<double>(random.draw(-360, 360));
    Group& layer = camera_.layer(SMOKE_LAYER);
    auto& smoke = layer.add<Sprite>(infoObstacles::SMOKE.at(static_cast<int>(random.draw(1, 3))));
    // Behind the layer's planets, power-ups and texts: the puffs then lie together and draw as one.
    layer.insert(0, smoke);
    // A point at a share of the puff's path from the ship. With a length of 40, shares 0.1, 0.2
    // and 0.8 lie 4, 8 and 32 points out.
    const auto along = [&](double share) { return vector2d::Add({x, y}, vector2d::Mult(direction, share * length)); };
    smoke.x = along(0.1).x;
    smoke.y = along(0.1).y;
    smoke.alpha = 0;
    smoke.xScale = smoke.yScale = 0.6;
    game.engine.transition(smoke)
        .to({.x = along(0.2).x,
             .y = along(0.2).y,
             .xScale = 0.6 + 0.2 * growth,
             .yScale = 0.6 + 0.2 * growth,
             .alpha = 1,
             .rotation = 0.2 * spin,
             .time = 0.2 * time})
        .to({.x = along(0.8).x,
             .y = along(0.8).y,
             .xScale = 0.6 + 0.8 * growth,
             .yScale = 0.6 + 0.8 * growth,
             .alpha = 0,
             .rotation = 0.8 * spin,
             .time = 0.8 * time})
        .remove();
    // The weaker the ship, the denser the smoke: the next puff follows after 1500 ms at health 75
    // and after 500 ms at 25.
    game.engine.timers().after(Ms(health_ * SMOKE_MS_PER_HEALTH), lifetime(), [this] { puff(); });
}

void Spaceship::explode() {
    // A further hit on a bursting ship arrives here again; this test keeps the score and the
    // statistic from counting twice.
    if (body_->sequence() == "e") return;
    Game& game = camera_.game();
    isExploding = true;
    ringBack_->isVisible = false;
    lights_->isVisible = false;
    flare_->isVisible = true;
    flare_->rotation = 0;
    game.engine.transition(*flare_)
        .to({.xScale = 1, .yScale = 1.5, .alpha = 1, .time = 200ms})
        .to({.xScale = 2, .yScale = 0.1, .alpha = 0, .time = 300ms});
    body_->rotation = static_cast<double>(game.random.draw(0, 359));
    body_->fillColor = BLACK;
    body_->setSequence("e");
    // The ship goes in two steps, first the explosion frames and then an 800 ms fade. Until
    // destroy runs at the end it still counts as a ship and holds its grid point.
    body_->onSprite([this, &game](SpritePhase phase) {
        if (phase != SpritePhase::ENDED) return;
        game.engine.transition(*this).to({.xScale = 1.1, .yScale = 1.1, .alpha = 0, .time = 800ms}).then([this] {
            destroy();
        });
    });
    body_->play();
    camera_.addStat("nSpaceshipsDestroyed", 1);
    camera_.updateScore({score_, x, y});
    // The flight is cut short so that a dead ship's shot cannot reach the star; the shrunken shot
    // is removed later by destroy.
    if (hasShot_ && shot_) {
        trtShp_.cancel();
        trtShf_.cancel();
        game.engine.transition(*shot_).to({.xScale = 0.01, .yScale = 0.01, .time = 200ms});
    }
    game.playSound(SoundId::SPACESHIP_EXPLOSION);
    stopMove();
}

// Without its ring the ship can still be hit, as showHealth then returns at once.
void Spaceship::shedForBlackHole() {
    ringFade_.cancel();
    if (ring_) ring_->removeSelf();
}

// Ends both loops and makes the ship deaf to fingers, but leaves it on screen, counted and holding
// its point. The ring's fades and the smoke go on.
void Spaceship::stopMove() {
    trtShm_.cancel();
    trtShl_.cancel();
    trtShp_.cancel();
    trtShf_.cancel();
    trtShr_.cancel();
    trtTurn_.cancel();
    clearTouchListeners();
    clearTapListeners();
}

void Spaceship::destroy() {
    // Exit, explosion and black hole can each lead here; the flag keeps the count from dropping
    // twice for one ship.
    if (!isNotDestroyed_) return;
    isNotDestroyed_ = false;
    camera_.counts.spaceships -= 1;
    camera_.tblPositions.erase(id_);
    // The shot's callback clears shot_ during this call, so a local pointer is used.
    if (ShipShot* shot = shot_) {
        shot_ = nullptr;
        shot->destroy();
    }
    stopMove();
    removeSelf();
}

}  // namespace vorlan
