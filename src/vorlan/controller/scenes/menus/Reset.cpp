/*
 * Asks before wiping the saved data, then either restarts through the trampoline or returns to the
 * options overlay. Once the wipe is confirmed, isDone_ shuts both ways, so neither a second answer
 * nor the back key can act on a scene that is leaving.
 */
#include "vorlan/controller/scenes/menus/Reset.h"

#include "engine/Engine.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/controller/scenes/kit/YesNo.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan {

Reset::Reset(Game& game) : game_(game) {}

Reset::~Reset() = default;

void Reset::create(const std::any&) {
    game_.globals_bntBackRelease = [this] { backToOptions(); };
    dialog_ = std::make_unique<YesNo>(
        game_, view(), game_.i18n.getString("reset"),
        [this] {
            if (isDone_) return;
            isDone_ = true;
            leaveThroughTrampoline(game_, {.scene = std::string(scene::LOADING_GAME_IN)});
            game_.controller.getData().clear();
        },
        [this] { backToOptions(); });
}

void Reset::willShow(const std::any&) {
    game_.globals_bntBackRelease = [this] { backToOptions(); };
    tellOverlayBegan(*this);
}

void Reset::backToOptions() {
    // After a "yes" the back key must not open the options while the game restarts.
    if (isDone_) return;
    game_.engine.scenes().showOverlay(std::string(scene::OPTIONS), true, SceneEffect::FADE, 0ms);
}

void Reset::didHide() {
    tellOverlayEnded(game_, *this);
}

}  // namespace vorlan
