/*
 * Plays the logo backwards in 600 ms over a plain rectangle as large as the visible area while the
 * background picture fades in 400 ms, then hides itself as an overlay. didShow starts both, and
 * the sprite's ENDED phase starts the 500 ms fade.
 */
#include "vorlan/controller/scenes/boot/LoadingGameOut.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "sheets/infoScenario.h"
#include "vorlan/business/Game.h"
#include "vorlan/controller/scenes/boot/Logo.h"

namespace vorlan {

void LoadingGameOut::create(const std::any&) {
    Group& view = this->view();
    const Bounds visible = game_.engine.stage().visibleArea();
    auto& white = view.add<Rect>(visible.width(), visible.height());
    white.x = visible.centre().x;
    white.y = visible.centre().y;
    background_ = &view.add<Sprite>(infoScenario::BOOT);
    logo_ = &view.add<Sprite>(logo::SHEET, logo::drawing(600, true));
    for (Sprite* sprite : {background_, logo_}) {
        sprite->x = 240;
        sprite->y = 160;
    }
    logo_->onSprite([this](SpritePhase phase) {
        if (phase != SpritePhase::ENDED) return;
        // The 1 ms wait takes the hiding out of the sprite's own callback, which is still running
        // here.
        game_.engine.timers().after(1ms, lifetime(),
                                    [this] { game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 500ms); });
    });
}

void LoadingGameOut::didShow(const std::any&) {
    game_.engine.timers().after(1ms, lifetime(), [this] {
        logo_->play();
        game_.engine.transition(*background_).to({.alpha = 0, .time = 400ms});
    });
}

}  // namespace vorlan
