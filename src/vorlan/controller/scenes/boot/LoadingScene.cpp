#include "vorlan/controller/scenes/boot/LoadingScene.h"

#include "engine/Engine.h"
#include "vorlan/business/Game.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"

namespace vorlan {

void LoadingScene::willShow(const std::any&) {
    game_.globals_bntBackRelease = nullptr;
}

void LoadingScene::didShow(const std::any& params) {
    game_.util.hideStatusbar();
    // Scenes are built afresh for every showing, the play scene included, so nothing hidden is left to discard.
    game_.trt.cancelAll();
    const auto* given = std::any_cast<LoadingSceneParams>(&params);
    LoadingSceneParams next = given ? *given : LoadingSceneParams{};
    if (next.scene.empty()) next.scene = std::string(scene::GAME_PLAY);
    game_.engine.timers().after(100ms, lifetime(), [this, next] {
        game_.engine.scenes().gotoScene(next.scene, SceneEffect::CROSS_FADE, 500ms, next);
    });
}

}  // namespace vorlan
