/*
 * Builds the rock buttons and runs their cycle of breathing, bursting and recovering. A button
 * breathes through a chain that starts itself again at its end. An accepted press stops that
 * chain, hides the icon and the second rock, and plays the burst on the first; the end of the
 * burst brings the parts back, fades the button in and restarts the breath. The press lock in
 * `Wgt` is shared by all buttons and runs on its own timer, apart from this cycle.
 */
#include "vorlan/business/Wgt.h"

#include "engine/Engine.h"
#include "sheets/infoObstacles.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Util.h"

namespace vorlan {
namespace {

constexpr Ms BURST_TIME = 200ms;
constexpr Ms PRESS_LOCK = 300ms;
constexpr Ms RELEASE_DELAY = 100ms;
constexpr double BREATH_SCALE = 0.97;

}  // namespace

RockButton& Wgt::newButton(Group& parent, RockButtonParams params) {
    return parent.add<RockButton>(game_, std::move(params));
}

RockButton::RockButton(Game& game, RockButtonParams params) : game_(game), params_(std::move(params)) {
    Random& random = game.random;
    auto& rocks = add<Group>();
    rockStill_ = infoObstacles::BUTTON_ROCKS.at(int(random.draw(3))).number;
    const FrameRun burst = random.draw(2) == 1 ? infoObstacles::BUTTON_BURST_A : infoObstacles::BUTTON_BURST_B;
    // `press` and `recover` switch between these two sequences by name. The burst plays once, and
    // its end is what triggers `recover`.
    rockA_ = &rocks.add<Sprite>(infoObstacles::SHEET,
                                std::vector<Sequence>{Sequence::still("still", rockStill_),
                                                      Sequence::run("burst", burst, BURST_TIME.count(), 1)});
    rockA_->rotation = double(random.draw(360));
    rockB_ = &rocks.add<Sprite>(infoObstacles::BUTTON_ROCKS.at(int(random.draw(3))));
    rockB_->rotation = double(random.draw(360));
    rockB_->alpha = 0.3 + 0.1 * double(random.draw(5));

    icon_ = &add<PushButton>(params_.defaultFrame, params_.id, [this](PushButton& icon) { press(icon); });
    const double tilt = double(random.draw(10));
    icon_->rotation = random.draw(2) == 1 ? tilt : -tilt;

    const bool isFirstFull = random.draw(2) == 1;
    const bool isFirstLeft = random.draw(2) == 1;
    const Ms time{3000 + 200 * double(random.draw(5))};
    // The two poses are opposites in scale and tilt: full and left first gives 1 at -2 degrees,
    // then 0.97 at 2 degrees.
    tblFrom = {isFirstFull ? 1 : BREATH_SCALE, isFirstLeft ? -2.0 : 2.0, time};
    tblTo = {isFirstFull ? BREATH_SCALE : 1, isFirstLeft ? 2.0 : -2.0, time};

    rockA_->onSprite([this](SpritePhase phase) {
        if (phase == SpritePhase::ENDED) recover();
    });
    breath();
}

// Targets are worked out once per round from `size_`: at size 2 the scale swings between 1.94 and
// 2. The handle is replaced each round, so cancelling it stops the round now running.
void RockButton::breath() {
    const double to = tblTo.scale * size_;
    const double from = tblFrom.scale * size_;
    trtBreathCancel_ = game_.engine.transition(*this)
                           .to({.xScale = to, .yScale = to, .rotation = tblTo.rotation, .time = tblTo.time})
                           .to({.xScale = from, .yScale = from, .rotation = tblFrom.rotation, .time = tblFrom.time})
                           .then([this] { breath(); });
}

// Scales by the ratio of new to old size, which keeps the point the breath has reached: 0.985 at
// size 1 becomes 1.97 at size 2. The size must not be 0, since the next call divides by it.
void RockButton::setSize(double size) {
    xScale *= size / size_;
    yScale *= size / size_;
    size_ = size;
    // A burst breathes again at the new size once it is over.
    if (!trtBreathCancel_.isRunning()) return;
    // The running chain still aims at scales of the old size.
    trtBreathCancel_.cancel();
    breath();
}

void RockButton::blink() {
    // The face takes the fade, apart from the button's own alpha, which `recover` moves.
    game_.util.blink(icon_->face());
}

void RockButton::press(PushButton& icon) {
    Wgt& wgt = game_.wgt;
    // A screen that is fading out is on its way: its buttons no longer act.
    if (wgt.isAnimating || !isActive || game_.engine.scenes().isLeaving(*this)) return;
    // With the breath stopped, a `setSize` during the burst only rescales; `recover` starts the
    // breath at the new size.
    trtBreathCancel_.cancel();
    game_.playSound(SoundId::ICE);
    wgt.isAnimating = true;
    icon_->isVisible = false;
    rockB_->isVisible = false;
    Random& random = game_.random;
    rockA_->xScale = random.draw(2) == 1 ? 1.3 : -1.3;
    rockA_->yScale = random.draw(2) == 1 ? 1.3 : -1.3;
    rockA_->setSequence("burst");
    rockA_->play();
    // The lock belongs to the game: it must end even when the press takes the screen away.
    game_.engine.timers().after(PRESS_LOCK, game_.lifetime, [&wgt] { wgt.isAnimating = false; });
    if (params_.onRelease) {
        // Tied to the button, unlike the lock. The scene is asked again because it may have begun
        // to leave during these 100 ms.
        game_.engine.timers().after(RELEASE_DELAY, lifetime(), [this, &icon] {
            if (!game_.engine.scenes().isLeaving(*this)) params_.onRelease(icon);
        });
    }
}

void RockButton::recover() {
    icon_->isVisible = true;
    rockB_->isVisible = true;
    rockA_->xScale = rockA_->yScale = 1;
    rockA_->setSequence("still");
    alpha = 0;
    game_.engine.transition(*this).to({.alpha = 1, .time = 500ms, .delay = 100ms}).then([this] {
        // The lock ends after 300 ms, before the fade does, so a second press can overlap this
        // recovery and a breath may already be running. Cancelling it keeps two chains off the
        // same scale.
        trtBreathCancel_.cancel();
        breath();
    });
}

}  // namespace vorlan
