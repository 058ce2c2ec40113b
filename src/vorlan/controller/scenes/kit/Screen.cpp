#include "vorlan/controller/scenes/kit/Screen.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/OverlayHost.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"

namespace vorlan {

namespace {

constexpr double COVER_MARGIN = 20;
constexpr double TOUCH_ALPHA = 0.01;

}  // namespace

Point screenCentre(const Game& game) {
    return game.engine.stage().visibleArea().centre();
}

Rect& touchArea(Group& parent, double width, double height) {
    auto& area = parent.add<Rect>(width, height);
    area.alpha = TOUCH_ALPHA;
    return area;
}

Rect& blackCover(Game& game, Group& parent, double alpha) {
    const Bounds visible = game.engine.stage().visibleArea();
    auto& cover = parent.add<Rect>(visible.width() + 2 * COVER_MARGIN, visible.height() + 2 * COVER_MARGIN);
    cover.x = visible.centre().x;
    cover.y = visible.centre().y;
    cover.fillColor = {0, 0, 0};
    cover.alpha = alpha;
    cover.onTouch([](const TouchEvent&) { return true; });
    return cover;
}

void tellOverlayBegan(const Scene& overlay) {
    if (auto* host = dynamic_cast<OverlayHost*>(overlay.parentScene())) host->overlayBegan(false);
}

void tellOverlayEnded(Game& game, const Scene& overlay) {
    // An overlay that fades out while another has already opened in its place must stay quiet: the newcomer owns
    // the back hook and the dimming now, and will tell the scene under it when it ends itself.
    const Scene* shown = game.engine.scenes().overlay();
    if (shown != nullptr && shown != &overlay) return;
    if (auto* host = dynamic_cast<OverlayHost*>(overlay.parentScene())) host->overlayEnded(false);
    if (auto* listener = dynamic_cast<OverlayListener*>(overlay.parentScene())) listener->overlayEnded();
}

void leaveThroughTrampoline(Game& game, const LoadingSceneParams& params) {
    game.setStageVisible(false);
    game.engine.scenes().gotoScene(std::string(scene::LOADING_SCENE), SceneEffect::FADE, 0ms, params);
}

}  // namespace vorlan
