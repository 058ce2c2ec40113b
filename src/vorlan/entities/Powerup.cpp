/*
 * Runs the flights of a reusable jewel: fly() chains a burst, a slow drift and a shrink, and
 * release() hides it at the end. A touch goes to collect(), which hands the kind to the camera, at
 * once for most kinds but after a flight to the counter for POWERUP_ZANDREL. The view's live count
 * drops through uncount(), whichever way a flight ends.
 */
#include "vorlan/entities/Powerup.h"

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"

namespace vorlan {
namespace {

constexpr Ms SPIN_TIME = 1200ms;
constexpr Ms COUNT_HOLD = 1000ms;

}  // namespace

Powerup::Powerup(Camera& camera, int kind, Point zandrelIcon)
    : Sprite(infoUtilGameplay::SHEET, {Sequence::run("p", infoUtilGameplay::POWERUP, SPIN_TIME.count())}),
      powerupType(kind),
      camera_(camera),
      zandrelIcon_(zandrelIcon) {
    fillColor = powerupColor(kind);
    rotation = double(camera.game().random.draw(1, 360));
    onTouch([this](const TouchEvent&) {
        collect();
        return false;
    });
}

void Powerup::fly(double fromX, double fromY) {
    Game& game = camera_.game();
    const Constants& screen = game.constants;
    x = fromX;
    y = fromY;
    xScale = yScale = 0.2;
    isCollected = false;
    // A hold left from the last flight would otherwise take the jewel off the count in the middle
    // of this one.
    countHold_.cancel();
    const double targetX = double(game.random.draw(1, screen.RIGHT - 200)) + 100;
    const double targetY = double(game.random.draw(1, screen.BOTTOM - 200)) + 100;
    // The random target gives just the direction; the step is 50 long, so the whole flight covers
    // 50 + 100 = 150.
    const Vector2D step = vector2d::Deg2vec(vector2d::Vec2deg({targetX - fromX, targetY - fromY}), 50);
    const double spin = 180.0 + (game.random.draw(1, 2) == 1 ? 1 : -1);
    trtPck_.cancel();
    // Touches count after the first step, 400 ms or 100 when frozen. Left alone, the jewel is
    // released after about 6.6 seconds, or 6.3 when frozen.
    trtPck_ = game.trt
                  .chain(*this)
                  // Every value of a delta step is a change: from 0.2 the jewel grows by 0.8 to its own size.
                  .to({.x = step.x,
                       .y = step.y,
                       .xScale = 0.8,
                       .yScale = 0.8,
                       .rotation = spin,
                       .delta = true,
                       .transition = easing::outQuad,
                       .time = camera_.isFrozen ? 100ms : 400ms,
                       .isLocked = true})
                  .then([this] { isTouchable = true; })
                  .to({.x = 2 * step.x,
                       .y = 2 * step.y,
                       .rotation = 2 * spin,
                       .delta = true,
                       .time = 6000ms,
                       .isLocked = true})
                  .to({.xScale = 0.1, .yScale = 0.1, .time = 200ms, .isLocked = true})
                  .then([this] { release(); });
}

void Powerup::uncount() {
    // The flag lets release(), the hold and destroy() all come here while the count falls once.
    if (!isCounted) return;
    isCounted = false;
    --camera_.counts.powerups;
}

void Powerup::release() {
    trtPck_.cancel();
    if (isCounted) {
        if (powerupType == POWERUP_SHIELD || powerupType == POWERUP_ZANDREL) {
            countHold_ =
                camera_.game().trt.to(*this, {.time = COUNT_HOLD, .onComplete = [this](DisplayObject&) { uncount(); }});
        } else {
            uncount();
        }
    }
    isTouchable = false;
    isVisible = false;
    pause();
}

void Powerup::destroy() {
    clearTouchListeners();
    release();
    // The jewel is leaving for good, so its count does not wait for the hold that release() may
    // have started.
    uncount();
    removeSelf();
}

bool Powerup::collect() {
    // Nothing is collected twice, nor once the star has fallen.
    if (!isTouchable || isCollected || !camera_.offersPowerups() || camera_.isGameOver) return false;
    isTouchable = false;
    isCollected = true;
    // Also drops the release() at the end of the drift, which would hide the jewel on its way to
    // the counter.
    trtPck_.cancel();
    camera_.addStat("nGetPowerups", 1);
    if (powerupType != POWERUP_ZANDREL) {
        // Hidden before the camera reacts, so the effect starts with the jewel already out of
        // play.
        release();
        camera_.powerupTouchOn(*this, powerupType);
        return true;
    }
    Game& game = camera_.game();
    game.playSound(SoundId::POWERUP);
    pause();
    setFrame(ZANDREL_FRAME);
    // The icon's place is converted to the parent's coordinates, in which x and y are tweened.
    const Point icon = parent() ? parent()->toLocal(zandrelIcon_) : zandrelIcon_;
    game.engine.transition(*this)
        .to({.x = icon.x,
             .y = icon.y,
             .xScale = 0.5,
             .yScale = 0.5,
             .rotation = 0,
             .transition = easing::outQuad,
             .time = 400ms})
        .then([this] {
            // The flight ends at the counter whatever became of the run; only a view still in play takes the charge.
            release();
            if (camera_.offersPowerups() && !camera_.isGameOver) camera_.powerupTouchOn(*this, powerupType);
        });
    return true;
}

}  // namespace vorlan
