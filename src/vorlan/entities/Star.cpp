/*
 * Holds the player's star: its body, halo, gauge and shield rings, its health, and what it sends
 * out at a touch or a tap. Health changes go through addHealth, which lets a shield take a loss
 * first and then updates the dimming and the gauge. The body's sequence doubles as the star's
 * state, "s" in play, "e" exploding and "i" being reborn, and the end of a sequence triggers what
 * follows. Shots and charges are kept in the store, not in the star. Obstacles are hit through two
 * lists in the camera, which touchOn and shot empty.
 */
#include "vorlan/entities/Star.h"

#include "engine/Engine.h"
#include "engine/input/TouchEvent.h"
#include "sheets/infoStar.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Obstacle.h"
#include "vorlan/entities/PowerupKind.h"
#include "vorlan/persistence/Persistence.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vorlan {
namespace {

constexpr int LAYER_STAR = 4;
constexpr int LAYER_SHOTS = 3;
constexpr int LAYER_EFFECTS = 7;
constexpr double HEALTH_TEXT_Y = 38;
constexpr double HEALTH_TEXT_RISE = 48;
constexpr double HEALTH_TEXT_TOP = 60;
constexpr double TAP_RADIUS = 35;
/// An aim point that no finger can be near, so a touch's first event always sends a dot.
constexpr Point FAR_AWAY{2000, 2000};
constexpr double DOT_SPACING = 100;
constexpr Ms ZANDREL_LOCK = 3000ms;

// Halves go up, for losses too: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double value) {
    return int(std::floor(value + 0.5));
}

std::string percentText(double value) {
    return " " + std::to_string(roundHalfUp(value)) + "%";
}

}  // namespace

// Positions are numbered from 1 elsewhere, so position n is entry n - 1 here; the fifth is the
// origin itself.
std::array<Point, Star::NUM_POSITIONS> Star::positionsAround(Point o) {
    return {{{o.x, o.y - 50}, {o.x, o.y + 50}, {o.x + 130, o.y}, {o.x - 130, o.y}, o, {o.x - 140, o.y}}};
}

// Children are added from back to front. The store must be loaded before a star is made, since the
// number of shield rings is read here once and stays fixed for the star's life.
Star::Star(Camera& camera, const StarParams& params) : camera_(camera), isHowToPlay_(params.isHowToPlay) {
    Random& random = game().random;
    const double angle = double(random.draw(1, 360));

    gauge_ = &add<Group>();
    gauge_->alpha = 0;
    auto& ringBack = gauge_->add<Sprite>(infoUtilGameplay::RING_FULL);
    ringBack.alpha = 0.3;
    ring_ =
        &gauge_->add<Sprite>(infoUtilGameplay::SHEET, std::vector{Sequence::run("ring", infoUtilGameplay::RING, 0, 1)});
    ring_->fillColor = {0.9, 0, 0};
    txtHealth_ = &gauge_->add<Text>(
        " 100% ", TextStyle{.size = 13, .color = {0, 0, 0, 1}, .width = 128, .align = TextAlign::CENTER});
    txtHealth_->alpha = 0.7;
    txtHealth_->y = HEALTH_TEXT_Y;
    txtHealthAnim_ = &gauge_->add<Text>(
        " 0% ", TextStyle{.size = 10, .color = {0, 0, 0, 0.4}, .width = 128, .align = TextAlign::CENTER});
    txtHealthAnim_->alpha = 0;
    txtHealthAnim_->y = HEALTH_TEXT_Y;

    Persistence& data = game().controller.getData();
    numQttShieldsMax = int(data.getStore(std::to_string(STORE_SHIELD)).v);
    numHealthRecovery = double(data.getStore(std::to_string(STORE_HEALTH)).v);
    for (int i = 0; i < numQttShieldsMax; ++i) {
        auto& ring = add<Sprite>(infoUtilGameplay::SHIELD_RING);
        const Color& colour = powerupColor(POWERUP_SHIELD);
        ring.fillColor = colour;
        ring.rotation = double(random.draw(1, 360));
        ring.alpha = 0;
        ring.isVisible = false;
        shields_.push_back(&ring);
    }
    // Kept the same length as shields_: entry i holds the running transition of ring i.
    shieldMoves_.resize(shields_.size());

    halo_ = &add<Group>();
    auto& glow = halo_->add<Sprite>(infoUtilGameplay::STAR_GLOW);
    glow.xScale = glow.yScale = 2;
    Sequence forward = Sequence::run("h", infoStar::HALO);
    // The same halo frames in reverse order. The first loop runs forwards and the others
    // backwards, so they turn against one another.
    Sequence backward{"h", {}, 0, 0};
    for (int i = infoStar::HALO.count; i >= 1; --i) backward.frames.push_back(infoStar::HALO.at(i).number);
    for (std::size_t k = 0; k < haloLoops_.size(); ++k) {
        Sequence loop = k == 0 ? forward : backward;
        // Between 3100 and 4000 ms, drawn for each loop, so that they seldom stay in step.
        loop.time = 3000 + 100 * double(random.draw(1, 10));
        auto& sprite = halo_->add<Sprite>(infoStar::SHEET, std::vector{loop});
        sprite.setFrame(int(random.draw(1, infoStar::HALO.count)));
        sprite.xScale = random.draw(1, 2) == 1 ? -1 : 1;
        sprite.yScale = random.draw(1, 2) == 1 ? -1 : 1;
        sprite.rotation = double(random.draw(1, 360));
        haloLoops_[k] = &sprite;
    }

    core_ = &add<Sprite>(infoUtilGameplay::STAR_CORE);
    core_->xScale = core_->yScale = 0.95;

    std::vector<Sequence> sequences{
        Sequence::run("s", infoStar::BODY, 14000),
        Sequence::run("e", infoStar::EXPLOSION, 600, 1),
        Sequence{"i", {infoStar::REBIRTH_FIRST.number, infoStar::REBIRTH_SECOND.number}, 250, 1},
    };
    body_ = &add<Sprite>(infoStar::SHEET, std::move(sequences));
    body_->setFrame(int(random.draw(1, 60)));
    body_->rotation = angle;
    // What follows a finished sequence. After "e" a lesson is loaded again, while a normal run
    // calls what was given to explode; after "i" the star returns to play in the nebula that
    // rebirth stored.
    body_->onSprite([this](SpritePhase phase) {
        if (phase != SpritePhase::ENDED) return;
        if (body_->sequence() == "e") {
            if (isHowToPlay_) {
                camera_.reloadLesson();
            } else if (doCallback_) {
                // Taken out of the member before the call, so the callback can itself lead to a
                // new explosion with its own callback.
                auto callback = std::move(doCallback_);
                doCallback_ = {};
                callback();
            }
        } else if (body_->sequence() == "i") {
            reset(numIdNebulaCurrent_);
            flame();
        }
    });

    flame_ = &add<Sprite>(infoStar::SHEET, std::vector{Sequence::run("f", infoStar::FLAME, 1000, 1)});
    flame_->isVisible = false;
    flame_->xScale = random.draw(1, 2) == 1 ? -1 : 1;
    // After its fade the flame is put back to full alpha and its first frame while hidden.
    flame_->onSprite([this](SpritePhase phase) {
        if (phase != SpritePhase::ENDED) return;
        game().engine.transition(*flame_).to({.alpha = 0, .time = 500ms}).then([this] {
            flame_->isVisible = false;
            flame_->alpha = 1;
            flame_->setFrame(1);
            flame_->rotation = double(game().random.draw(1, 360));
        });
    });

    tapCircle_ = &add<Circle>(TAP_RADIUS);
    tapCircle_->alpha = 0.01;

    // Each lesson sets its own supplies: lesson 3 starts with 20 shots, lesson 5 with 5 charges,
    // and the others with neither. The items are copied and changed so that their remaining fields
    // stay as they were.
    if (params.isHowToPlay) {
        StoreItem shots = storeItem(STORE_SHOT);
        shots.v = params.currentHowToPlay == 3 ? 20 : 0;
        data.setStore(std::to_string(STORE_SHOT), shots);
        StoreItem charges = storeItem(STORE_ZANDREL);
        charges.v = params.currentHowToPlay == 5 ? 5 : 0;
        data.setStore(std::to_string(STORE_ZANDREL), charges);
    }

    isVisible = false;
    x = params.x;
    y = params.y;
    TBL_POSITIONS = positionsAround({params.x, params.y});
    // Comes last because it touches the gauge, rings, halo, body and flame, which must exist by
    // now.
    reset(1);
}

Game& Star::game() const {
    return camera_.game();
}

StoreItem& Star::storeItem(int id) const {
    return game().controller.getData().getStore(std::to_string(id));
}

// Moves the star to a numbered position. A jump to where it already stands completes at once,
// without sound or tween. For POS_AWAY it moves sideways at its present height and currentPos_
// keeps the old position.
void Star::jump(JumpParams params) {
    if (params.numPos == currentPos_) {
        if (params.onComplete) params.onComplete();
        return;
    }
    const Point target = TBL_POSITIONS.at(std::size_t(params.numPos - 1));
    if (params.numPos != POS_AWAY) {
        game().playSound(SoundId::JUMP);
        // Changed as the jump starts, not when it lands, so a second call for the same target
        // during the flight counts as already there.
        currentPos_ = params.numPos;
    }
    jumpMove_.cancel();
    auto done = std::move(params.onComplete);
    jumpMove_ = game().trt.to(*this, {.x = target.x,
                                      .y = params.numPos == POS_AWAY ? y : target.y,
                                      .transition = params.easing,
                                      .time = params.numTime,
                                      .onComplete = [done](DisplayObject&) {
                                          if (done) done();
                                      }});
}

// Places the star at once, without sound. A running jump is cancelled first, as it would otherwise
// pull the star away again.
void Star::reposition(int position) {
    jumpMove_.cancel();
    currentPos_ = position;
    const Point target = TBL_POSITIONS.at(std::size_t(position - 1));
    x = target.x;
    y = target.y;
}

// Applies a gain or loss and returns true, or returns false when a shield ring took the loss.
// silent sets the texts directly and leaves the gauge unshown.
bool Star::addHealth(double delta, bool silent) {
    double change = delta;
    if (isHowToPlay_) {
        // A lesson counts every hit but the large ship's shot as the whole health, and the gauge says so.
        if (delta == HEALTH_MAX) {
            health = HEALTH_MAX;
        } else {
            change = delta == -7 ? -7 : -100;
            game().playSound(SoundId::STAR_COLLISION_3);
            health = std::max(0.0, health + change);
        }
    } else {
        // One ring absorbs one hit whatever its size, so -3 and -100 cost the same. The outermost
        // raised ring goes first, which keeps the raised rings at the front of shields_.
        if (delta < 0 && numQttShieldsActive > 0) {
            game().playSound(SoundId::SHIELD);
            const std::size_t outer = std::size_t(numQttShieldsActive - 1);
            Sprite& ring = *shields_[outer];
            shieldMoves_[outer].cancel();
            shieldMoves_[outer] =
                game().engine.transition(ring).to({.xScale = 1, .yScale = 1, .alpha = 0, .time = 600ms}).then([&ring] {
                    ring.isVisible = false;
                });
            --numQttShieldsActive;
            return false;
        }
        if (delta < 0) {
            // With whole numbers, losses up to 25 play the first sound, 26 to 50 the second and
            // larger ones the third.
            game().playSound(delta > -26   ? SoundId::STAR_COLLISION_1
                             : delta > -51 ? SoundId::STAR_COLLISION_2
                                           : SoundId::STAR_COLLISION_3);
        }
        // Halves are rounded upwards, which favours the star on a loss: -7 becomes -3, -5 becomes
        // -2 and -3 becomes -1.
        if (camera_.codAssist == STORE_DOUBLE_RESISTENCE) change = std::floor(delta * 0.5 + 0.5);
        health = std::clamp(health + change, 0.0, HEALTH_MAX);
    }
    // Body and halo dim together as health falls, so the star itself shows its state even with the
    // gauge hidden.
    halo_->alpha = body_->alpha = std::min(health / HEALTH_MAX, 1.0);
    if (silent) {
        numHealthAccumlated = 0;
        txtHealth_->setText(percentText(health));
        txtHealthAnim_->setText(" 0%");
    } else {
        animateGauge(change);
    }
    return true;
}

// Shows the change beside the new health. Changes that arrive while the text is still moving are
// summed, so -3 followed quickly by -5 reads -8%; the sum returns to 0 when the movement ends.
void Star::animateGauge(double change) {
    numHealthAccumlated += change;
    const int sum = roundHalfUp(numHealthAccumlated);
    txtHealthAnim_->setText(sum >= 0 ? " +" + std::to_string(sum) + "% " : " " + std::to_string(sum) + "% ");
    gaugeFade_.cancel();
    gauge_->alpha = 1;
    healthTextMove_.cancel();
    // A text already in its second, fading stretch starts again from the health text; one still in
    // the first stretch goes on from where it is.
    if (txtHealthAnim_->y > HEALTH_TEXT_RISE) txtHealthAnim_->y = txtHealth_->y;
    healthTextMove_ = game()
                          .engine.transition(*txtHealthAnim_)
                          .to({.y = HEALTH_TEXT_RISE, .alpha = 1, .time = 200ms})
                          .to({.y = HEALTH_TEXT_TOP, .alpha = 0, .time = 400ms, .delay = 300ms})
                          .then([this] {
                              txtHealthAnim_->alpha = 0;
                              txtHealthAnim_->y = txtHealth_->y;
                              numHealthAccumlated = 0;
                          });
    txtHealth_->setText(percentText(health) + " ");
    ring_->setFrame(infoUtilGameplay::ringPosition(health));
    // At or below HEALTH_LIMIT the gauge stays faintly visible instead of vanishing.
    gaugeFade_ = game().engine.transition(*gauge_).to(
        {.alpha = health <= HEALTH_LIMIT ? 0.3 : 0.0, .time = 400ms, .delay = 2000ms});
}

// A hit that a shield takes leaves isPerfectDefense untouched, so the defence still counts as
// perfect.
bool Star::collision(double damage) {
    const bool changed = addHealth(damage);
    if (changed) {
        isPerfectDefense = false;
        game().controller.isHittedStar = true;
    }
    return changed;
}

void Star::recoveryHealth() {
    // An exploding or reborn star takes no recovery; its health is set afresh by reset.
    if (body_->sequence() != "s") return;
    addHealth(numHealthRecovery);
    flame();
}

void Star::activeShield(bool on) {
    for (std::size_t i = 0; i < shields_.size(); ++i) {
        Sprite& ring = *shields_[i];
        // A ring that was just struck is still fading, and that fade ends by hiding it; left
        // running, it would hide a ring raised here.
        shieldMoves_[i].cancel();
        if (on) {
            ring.isVisible = true;
            // Ring 1 grows to 0.525 in 150 ms, ring 2 to 0.55 in 300 ms and so on, so the rings
            // open one after another from the inside.
            const double scale = 0.5 + 0.025 * double(i + 1);
            shieldMoves_[i] = game().engine.transition(ring).to({.xScale = scale,
                                                                 .yScale = scale,
                                                                 .alpha = 1,
                                                                 .transition = easing::outBack,
                                                                 .time = Ms(150.0 * double(i + 1))});
        } else {
            ring.alpha = 0;
            ring.isVisible = false;
        }
    }
    numQttShieldsActive = on ? numQttShieldsMax : 0;
}

// Bursts the star to 26 times its size and keeps the callback for the end of the sequence. A call
// during an explosion does nothing, and its callback is dropped. In a lesson the callback is not
// run, as the lesson is loaded again instead.
void Star::explode(std::function<void()> callback) {
    if (body_->sequence() == "e") return;
    game().playSound(SoundId::STAR_EXPLOSION);
    for (Sprite* ring : shields_) ring->isVisible = false;
    halo_->isVisible = flame_->isVisible = core_->isVisible = gauge_->isVisible = false;
    doCallback_ = std::move(callback);
    body_->setSequence("e");
    body_->fillColor = {};
    body_->alpha = 1;
    body_->xScale = body_->yScale = 1;
    body_->play();
    // Lifts the star into the effects layer for the burst; reset brings it back to its own layer.
    camera_.add(*this, LAYER_EFFECTS);
    resize_.cancel();
    resize_ = game().engine.transition(*this).to({.xScale = 26, .yScale = 26, .time = 500ms});
}

// Plays the two rebirth frames while the star shrinks from 10 to 0.1 in 200 ms. When the sequence
// ends the body's handler calls reset, which grows the star from that same 0.1.
void Star::rebirth(int nebula) {
    numIdNebulaCurrent_ = nebula;
    body_->setSequence("i");
    body_->fillColor = {};
    body_->alpha = 1;
    body_->play();
    resize_.cancel();
    xScale = yScale = 10;
    resize_ = game().engine.transition(*this).to({.xScale = 0.1, .yScale = 0.1, .time = 200ms});
}

// Returns the star to play with its shields down and the colours of the given nebula. It serves
// both the constructor and the end of a rebirth, and undoes what explode hid or moved.
void Star::reset(int nebula) {
    numIdNebulaCurrent_ = nebula;
    body_->fillColor = {};
    body_->alpha = 1;
    body_->setSequence("s");
    body_->play();
    resize_.cancel();
    if (parent()) {
        xScale = yScale = 0.1;
        resize_ = game().engine.transition(*this).to(
            {.xScale = 1, .yScale = 1, .transition = easing::outBack, .time = 400ms});
    } else {
        // Still being made, and hidden: there is nothing to grow yet.
        xScale = yScale = 1;
    }
    addHealth(HEALTH_MAX, true);
    activeShield(false);
    gaugeFade_.cancel();
    gauge_->alpha = 0;
    // The gauge becomes visible again but keeps alpha 0, so it appears at the next change of
    // health.
    halo_->isVisible = core_->isVisible = gauge_->isVisible = true;
    if (parent() && parent() != &camera_.layer(LAYER_STAR)) camera_.add(*this, LAYER_STAR);
    // palette must give a number from 1 up to the size of TBL_COLORS.
    tint(TBL_COLORS[std::size_t(palette(nebula) - 1)]);
}

void Star::tint(const std::optional<Monotone>& colour) {
    for (Sprite* sprite : haloLoops_) sprite->monotone = colour;
    // Child 0 is the glow, so it must remain the first thing added to halo_.
    static_cast<DisplayObject&>(halo_->child(0)).monotone = colour;
    body_->monotone = colour;
    flame_->monotone = colour;
}

// Shows the star, which the constructor left hidden, and spins it one full turn that slows towards
// its end.
void Star::start() {
    isVisible = true;
    setActive(true);
    flame();
    body_->play();
    for (Sprite* loop : haloLoops_) loop->play();
    rotation = 360;
    game().engine.transition(*this).to({.rotation = 0, .transition = easing::outExpo, .time = 1000ms});
}

void Star::flame() {
    flame_->rotation = double(game().random.draw(1, 360));
    flame_->isVisible = true;
    flame_->alpha = 1;
    flame_->setSequence("f");
    flame_->play();
    game().playSound(SoundId::FLAME);
}

void Star::setActive(bool on) {
    isActive = on;
    // Cleared even when switching on, so repeated calls do not stack up tap listeners and spend
    // several charges on one double tap.
    tapCircle_->clearTapListeners();
    if (!on) return;
    haloLoops_[0]->play();
    body_->play();
    tapCircle_->onTap([this](const TapEvent& event) { return onTap(event); });
}

void Star::destroy() {
    setActive(false);
    jumpMove_.cancel();
    removeSelf();
}

std::int64_t Star::shotsLeft() const {
    return storeItem(STORE_SHOT).v;
}

std::int64_t Star::zandrelCharges() const {
    return storeItem(STORE_ZANDREL).v;
}

// Follows each finger by its id, sends energy dots along its path and hits the obstacles gathered
// in tblStashTouch.
void Star::touchOn(const TouchEvent& event) {
    if (!isActive) return;
    const Point at{event.x, event.y};
    if (event.phase == TouchPhase::BEGAN) {
        tblTouch_[event.id] = FAR_AWAY;
        // While shots remain, a fresh press may be a tap that fires one, so no energy is sent yet.
        // The aim stays FAR_AWAY, and the finger's next event sends the first dot.
        if (shotsLeft() > 0) return;
    } else if (!tblTouch_.contains(event.id)) {
        tblTouch_[event.id] = FAR_AWAY;
    }
    const Point aim = tblTouch_[event.id];
    const double distance = std::hypot(aim.x - at.x, aim.y - at.y);
    tblDist_[event.id] = distance;
    // With the last dot at (100, 100), a finger at (180, 100) is 80 away and sends none, and the
    // aim stays put; at (210, 100) it is 110 away and sends one. A touched obstacle gets a dot at
    // any distance.
    if (distance > DOT_SPACING || !camera_.tblStashTouch.empty()) {
        sendEnergyDot(at.x, at.y);
        tblTouch_[event.id] = at;
    }
    // The list is taken and emptied before the hits, so anything a hit adds waits for the next
    // event. An entry whose obstacle is gone yields null and is skipped.
    auto stash = std::move(camera_.tblStashTouch);
    camera_.tblStashTouch.clear();
    for (const ObstacleRef& entry : stash) {
        if (Obstacle* obstacle = entry.get()) obstacle->hit(STRENGTH_ENERGY);
    }
}

// Purely a visual effect; touchOn deals the damage. The dot pales with the star: at half health
// its colour is 0.65, 0.6, 0.5.
void Star::sendEnergyDot(double toX, double toY) {
    const double h = std::min(health / HEALTH_MAX, 1.0);
    auto& dot = camera_.layer(LAYER_SHOTS).add<Circle>(2);
    dot.fillColor = {std::min(1.3 * h, 1.0), std::min(1.2 * h, 1.0), h};
    dot.x = x;
    dot.y = y;
    game()
        .engine.transition(dot)
        .to({.x = toX, .y = toY, .transition = easing::outQuad, .time = 300ms})
        .then([this, &dot] { camera_.add(dot, LAYER_EFFECTS); })
        .to({.xScale = 0.3, .yScale = 0.3, .time = 300ms})
        .remove();
}

void Star::touchOff(int id) {
    tblTouch_.erase(id);
    tblDist_.erase(id);
}

void Star::touchOffAll() {
    tblTouch_.clear();
    tblDist_.clear();
}

// Spends one shot, hits the obstacles in tblStashTap and returns how many shots are left. An
// inactive star spends nothing and reports the count as it is.
std::int64_t Star::shot(double toX, double toY) {
    StoreItem& shots = storeItem(STORE_SHOT);
    if (!isActive) return shots.v;
    if (shots.v <= 0) return 0;
    // The change is made on a copy and written back through setStore, as with the charges.
    StoreItem spent = shots;
    --spent.v;
    game().controller.getData().setStore(std::to_string(STORE_SHOT), spent);
    auto& bullet = camera_.layer(LAYER_SHOTS).add<Sprite>(infoUtilGameplay::SHOT);
    // The bullet is white from health 50 upwards and darkens below that; at 25 it is half grey.
    const double grey = std::min(health * 0.02, 1.0);
    bullet.fillColor = {grey, grey, grey};
    bullet.x = x;
    bullet.y = y;
    game()
        .engine.transition(bullet)
        .to({.x = toX, .y = toY, .transition = easing::outQuad, .time = 100ms})
        .then([this, &bullet] { camera_.add(bullet, LAYER_EFFECTS); })
        .to({.xScale = 0.3, .yScale = 0.3, .time = 500ms})
        .remove();
    // Emptied before the hits for the same reason as in touchOn.
    auto stash = std::move(camera_.tblStashTap);
    camera_.tblStashTap.clear();
    for (const ObstacleRef& entry : stash) {
        if (Obstacle* obstacle = entry.get()) obstacle->hit(STRENGTH_SHOT);
    }
    return storeItem(STORE_SHOT).v;
}

// Adds or spends special-move charges and tells whether it did. A spend must not go below 0 and a
// gain must not pass the item's t: with v and t both 9, +1 is refused. A success locks further
// changes for three seconds, gains included, and calls during the lock fail without a sound.
bool Star::addZandrel(int delta) {
    if (!canDoZandrel) return false;
    StoreItem charges = storeItem(STORE_ZANDREL);
    const std::int64_t count = charges.v + delta;
    if ((delta < 0 && count >= 0) || (delta > 0 && count <= charges.t)) {
        charges.v = count;
        game().controller.getData().setStore(std::to_string(STORE_ZANDREL), charges);
        canDoZandrel = false;
        zandrelLock_.cancel();
        zandrelLock_ = game().engine.timers().after(ZANDREL_LOCK, lifetime(), [this] { canDoZandrel = true; });
        return true;
    }
    // Quick refusals in a row cancel the sound still waiting, so a burst of them is heard once.
    refusal_.cancel();
    refusal_ = game().trt.to(
        *this, {.time = 100ms, .onComplete = [this](DisplayObject&) { game().playSound(SoundId::NEGATION); }});
    return false;
}

// A double tap pays for the special move first and then tries it.
bool Star::onTap(const TapEvent& event) {
    if (event.numTaps < 2 || !isActive || body_->sequence() == "e") return true;
    if (!addZandrel(-1)) return true;
    if (!camera_.doZandrel()) {
        // The charge is given back when the move did not take place. It is written straight to the
        // store because addZandrel would refuse it, its lock having just begun; that lock still
        // runs its full time.
        StoreItem charges = storeItem(STORE_ZANDREL);
        ++charges.v;
        game().controller.getData().setStore(std::to_string(STORE_ZANDREL), charges);
    }
    return true;
}

}  // namespace vorlan
