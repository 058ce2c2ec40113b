/*
 * Puts the quit question on screen and wires its two answers: one flushes the engine, commits the
 * boxes and then delivers the close to the engine, in that order, while the other fades the
 * overlay out.
 */
#include "vorlan/controller/scenes/menus/Quit.h"

#include "engine/Engine.h"
#include "engine/data/Boxes.h"
#include "vorlan/business/Game.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/controller/scenes/kit/YesNo.h"

namespace vorlan {

Quit::Quit(Game& game) : game_(game) {}

Quit::~Quit() = default;

void Quit::create(const std::any&) {
    game_.globals_bntBackRelease = [this] { close(); };
    dialog_ = std::make_unique<YesNo>(
        game_, view(), game_.i18n.getString("quit"),
        [this] {
            // Nothing that was saved in this frame may be lost with the game.
            game_.engine.flush();
            game_.boxes.commit();
            game_.engine.deliver(SystemInput::CLOSE);
        },
        [this] { close(); });
}

void Quit::willShow(const std::any&) {
    // Replaces the closing hook that create installed, so the back key no longer runs close.
    game_.globals_bntBackRelease = [] {};
    tellOverlayBegan(*this);
}

void Quit::close() {
    game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 200ms);
}

void Quit::didHide() {
    tellOverlayEnded(game_, *this);
}

}  // namespace vorlan
