/*
 * Plays a timed show over the star and pays its points at the end. create lays everything out
 * invisibly around the star; didShow starts the entry chains and a timer, whose shrinkEmblem stops
 * those chains, shrinks the emblem and reaches finish through the front layer's chain. finish
 * starts the fade and sets one last timer that can fire after the scene is gone, so it captures
 * copies and never this. That timer also puts back the status saved in didShow.
 */
#include "vorlan/controller/scenes/overlays/Zandrel.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/OverlayHost.h"

namespace vorlan {
namespace {

constexpr Color BLACK{0, 0, 0, 1};
constexpr double FLARE_TIME = 1300;
// The moment the front layer's entry ends: 300 + 800 = 1100 ms after didShow. A change to those
// durations has to be matched here.
constexpr Ms FLARE_AT = 1100ms;
constexpr Ms SCORE_AFTER_FADE = 700ms;

/// The flare's run: a spark, a glint that swells and fades, then the spark held.
std::vector<int> flareFrames() {
    std::vector<int> frames{6, 3, 3, 3, 3, 4, 5};
    // Together 7 + 29 = 36 frames share the 1300 ms, about 36 ms each: the glint is over after
    // some 250 ms and the spark holds for the rest.
    frames.insert(frames.end(), 29, 6);
    return frames;
}

}  // namespace

void Zandrel::create(const std::any& params) {
    if (const auto* given = std::any_cast<ZandrelParams>(&params)) params_ = *given;
    // Read once: glow, emblem and flare are all placed from this copy and do not follow a star
    // that moves later. Without a camera, (240, 160) is used.
    const Vector2D star = params_.camera ? params_.camera->getTarget() : Vector2D{240, 160};

    auto& glow = view().add<Rect>(900, 450);
    glow.x = star.x;
    glow.y = star.y;
    glow.gradient =
        RadialGradient{.inner = {1, 0.8, 0.5, 1}, .outer = {1, 0.2, 0, 1}, .innerRadius = 0.4, .outerRadius = 0.9};
    glow.alpha = 0;
    glow_ = &glow;

    // The two back layers start out identical; their durations and alpha in didShow set them
    // apart.
    const auto emblem = [&](Group& parent) -> Sprite& {
        auto& piece = parent.add<Sprite>(infoUtilUi::EMBLEM);
        piece.x = star.x;
        piece.y = star.y;
        piece.rotation = 90;
        piece.alpha = 0;
        piece.xScale = piece.yScale = 0.1;
        return piece;
    };
    layerA_ = &emblem(view());
    layerB_ = &emblem(view());

    // A group rather than a sprite, so that the flare turns, scales and fades with the emblem. The
    // flare's offset is in the group's own coordinates, before the turn by 90 degrees.
    front_ = &view().add<Group>();
    front_->x = star.x;
    front_->y = star.y;
    front_->rotation = 90;
    front_->alpha = 0;
    front_->xScale = front_->yScale = 0.1;
    front_->add<Sprite>(infoUtilUi::EMBLEM);
    flare_ = &front_->add<Sprite>(infoUtilUi::SHEET, std::vector{Sequence{"flare", flareFrames(), FLARE_TIME, 1}});
    flare_->x = -16;
    flare_->y = -60;

    points_ = &view().add<Text>(" +" + std::to_string(params_.numScore),
                                TextStyle{.size = 60, .color = BLACK, .align = TextAlign::CENTER});
    points_->x = game_.constants.LEFT + points_->width() / 2;
    points_->y = game_.constants.BOTTOM - points_->height() / 2;
    points_->alpha = 0;
    points_->xScale = points_->yScale = 0.1;
}

void Zandrel::willShow(const std::any&) {
    if (auto* host = dynamic_cast<OverlayHost*>(parentScene())) host->overlayBegan(true);
}

void Zandrel::didShow(const std::any&) {
    // Saved before the status changes; finish passes this value on to its timer.
    previousStatus_ = game_.controller.getStatus();
    game_.controller.setStatus(STATUS_ZANDREL, true);
    auto& clock = game_.engine;

    clock.transition(*glow_).to({.alpha = 1, .time = 600ms});
    clock.transition(*points_).to(
        {.xScale = 1, .yScale = 1, .alpha = 1, .transition = easing::outElastic, .time = 400ms, .delay = 500ms});
    // The three layers start together but take 500, 400 and 300 ms for the first leg, so the front
    // leads and the fainter ones trail it. The second leg names no alpha, so each keeps the one it
    // has reached.
    spins_[0] = clock.transition(*layerA_)
                    .to({.xScale = 0.3,
                         .yScale = 0.3,
                         .alpha = 0.25,
                         .rotation = -360,
                         .transition = easing::outInQuad,
                         .time = 500ms})
                    .to({.xScale = 1, .yScale = 1, .rotation = -720, .transition = easing::outExpo, .time = 800ms});
    spins_[1] = clock.transition(*layerB_)
                    .to({.xScale = 0.3,
                         .yScale = 0.3,
                         .alpha = 0.5,
                         .rotation = -360,
                         .transition = easing::outInQuad,
                         .time = 400ms})
                    .to({.xScale = 1, .yScale = 1, .rotation = -720, .transition = easing::outExpo, .time = 800ms});
    spins_[2] = clock.transition(*front_)
                    .to({.xScale = 0.3,
                         .yScale = 0.3,
                         .alpha = 1,
                         .rotation = -360,
                         .transition = easing::outInQuad,
                         .time = 300ms})
                    .then([this] {
                        // The sounds fall at 300 ms, just as the front begins to swell to full
                        // size.
                        game_.playSound(SoundId::VORLAN);
                        game_.playSound(SoundId::VORLAN_EXPLOSIONS);
                    })
                    .to({.xScale = 1, .yScale = 1, .rotation = -720, .transition = easing::outExpo, .time = 800ms});
    clock.timers().after(FLARE_AT, lifetime(), [this] { shrinkEmblem(); });
}

void Zandrel::shrinkEmblem() {
    auto& clock = game_.engine;
    flare_->play();
    // At 1100 ms layerB_ still has 100 ms of its entry to go and layerA_ 200 ms. Left running,
    // those chains would write the same scale and rotation as the ones started below.
    for (const ChainHandle& spin : spins_) spin.cancel();
    // Rotation targets are absolute, so a common start at 0 gives each layer two full turns to
    // -720 and two more to -1440.
    layerA_->rotation = layerB_->rotation = front_->rotation = 0;
    const Tween shrink{.xScale = 0.125, .yScale = 0.125, .rotation = -720, .transition = easing::inExpo, .time = 700ms};
    const Tween spin{.rotation = -1440, .transition = easing::outExpo, .time = 500ms};
    // Copies take the delays, so the front, which uses shrink itself, starts at once, layerB_ 50
    // ms and layerA_ 100 ms after it.
    Tween shrinkA = shrink;
    shrinkA.delay = 100ms;
    Tween spinA = spin;
    spinA.delay = 80ms;
    clock.transition(*layerA_).to(shrinkA).to(spinA);
    Tween shrinkB = shrink;
    shrinkB.delay = 50ms;
    Tween spinB = spin;
    spinB.delay = 160ms;
    clock.transition(*layerB_).to(shrinkB).to(spinB);
    // finish runs at 1100 + 700 = 1800 ms, and the last spin of 500 ms plays during the fade of
    // the same length. With the 700 ms of finish's timer, the points arrive at 2500 ms.
    clock.transition(*front_).to(shrink).then([this] { finish(); }).to(spin);
}

void Zandrel::finish() {
    game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 500ms);
    Camera* camera = params_.camera;
    if (camera) camera->flame();
    // The timer fires 200 ms after the 500 ms fade has run out, so it gets copies of the members
    // it needs.
    const int status = previousStatus_;
    const std::int64_t points = params_.numScore;
    // The scene's own lifetime ends as its fade begins, so the points ride on the view's.
    auto* field = dynamic_cast<DisplayObject*>(camera);
    // A null camera makes the cast null as well. The timer then hangs on the game's lifetime, puts
    // the status back and adds no points.
    game_.engine.timers().after(SCORE_AFTER_FADE, field ? field->lifetime() : game_.lifetime,
                                [&game = game_, camera, status, points] {
                                    // Play runs again under the fade: a fall in it may already have brought the
                                    // continue offer or the results, whose status is not this one's to undo.
                                    if (game.controller.getStatus() == STATUS_ZANDREL) {
                                        game.controller.setStatus(status, true);
                                    }
                                    // Outside the status test on purpose of the count: the points
                                    // are added even when another status has taken over.
                                    if (camera) camera->addScore(points);
                                });
}

void Zandrel::willHide() {
    if (auto* host = dynamic_cast<OverlayHost*>(parentScene())) host->overlayEnded(false);
}

}  // namespace vorlan
