/*
 * Draws the logo over a faint shadow of its finished frame, then hands over to the tutorial or the
 * play scene. didShow starts the controller and checks the stored user name; 500 ms later it
 * either plays the logo or opens the profile overlay, whose end reaches overlayEnded and plays the
 * logo then. The sprite's ENDED phase makes the logo grow, and the end of that growth calls
 * finishBoot, so the boot waits for the whole drawing.
 */
#include "vorlan/controller/scenes/boot/LoadingGameIn.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "sheets/infoScenario.h"
#include "vorlan/business/Game.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/boot/Logo.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan {
namespace {

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};

}  // namespace

void LoadingGameIn::create(const std::any&) {
    Group& view = this->view();
    background_ = &view.add<Sprite>(infoScenario::BOOT);
    background_->x = 240;
    background_->y = 140;
    background_->alpha = 0;

    // The last frame in black at 15 per cent shows the whole shape while the logo above it fills
    // in; it is hidden when the drawing ends, before the logo grows from 0.5 to 1.
    shadow_ = &view.add<Sprite>(logo::SHEET, logo::LAST_FRAME);
    shadow_->fillColor = BLACK;
    shadow_->alpha = 0.15;

    logo_ = &view.add<Sprite>(logo::SHEET, logo::drawing(800, false));
    for (Sprite* sprite : {shadow_, logo_}) {
        sprite->x = 240;
        sprite->y = 160;
        sprite->xScale = sprite->yScale = 0.5;
    }
    logo_->onSprite([this](SpritePhase phase) {
        if (phase != SpritePhase::ENDED) return;
        shadow_->isVisible = false;
        game_.engine.transition(*background_)
            .to({.y = 160, .alpha = 1, .transition = easing::outBack, .time = 400ms})
            .then([this] { game_.backdrop().fillColor = BLACK; });
        game_.engine.transition(*logo_)
            .to({.xScale = 1, .yScale = 1, .transition = easing::outElastic, .time = 800ms})
            .then([this] { finishBoot(); });
    });
}

void LoadingGameIn::willShow(const std::any&) {
    Rect& backdrop = game_.backdrop();
    backdrop.fillColor = WHITE;
    game_.setStageVisible(true);
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_MUSIC, {}});
    game_.globals_bntBackRelease = nullptr;
}

void LoadingGameIn::didShow(const std::any&) {
    game_.controller.init();
    Persistence& data = game_.controller.getData();
    // Data whose user name is null is cleared before the timer below reads the name again. An
    // empty string then opens the name entry; any other value goes straight to the logo.
    if (data.getProfile("userName").is_null()) data.clear();
    game_.engine.timers().after(500ms, lifetime(), [this] {
        const auto& name = game_.controller.getData().getProfile("userName");
        if (name.is_string() && name.get<std::string>().empty()) {
            game_.engine.scenes().showOverlay(std::string(scene::PROFILE), true, SceneEffect::FADE, 0ms);
        } else {
            logo_->play();
        }
    });
}

void LoadingGameIn::overlayEnded() {
    logo_->play();
}

void LoadingGameIn::finishBoot() {
    Persistence& data = game_.controller.getData();
    data.updateDatabase();
    game_.jukebox.activateMusics(data.getProfile("isMusicActive").get<bool>());
    game_.jukebox.activateSounds(data.getProfile("isSoundActive").get<bool>());
    // Every scene is built afresh for each showing, so there are no hidden scenes to discard.
    const bool isTutorialPending = data.getProfile("nCurrentHowToPlayID").get<int>() < 6;
    // The music callback below runs a second later under game.lifetime, when this scene may be
    // gone, so it captures the game and not this.
    Game& game = game_;
    if (isTutorialPending) {
        leaveThroughTrampoline(game, {.isReload = true});
    } else {
        game.engine.scenes().gotoScene(std::string(scene::GAME_PLAY), SceneEffect::NONE, 0ms, LoadingSceneParams{});
    }
    // The music follows after the scene has gone, so it belongs to the game.
    game.engine.timers().after(1000ms, game.lifetime,
                               [&game, isTutorialPending] { game.playMusic(isTutorialPending ? 2 : 1); });
}

}  // namespace vorlan
