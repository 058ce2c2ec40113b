/*
 * Offers coins for a rating and then moves on to the next scene. Both answers and the back key end
 * in goNextScene, whose isLeaving_ flag lets the scene change start once and so also keeps a
 * second "yes" from being paid.
 */
#include "vorlan/controller/scenes/menus/RateIt.h"

#include "engine/Engine.h"
#include "engine/devices/Outside.h"
#include "engine/display/Text.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/business/Util.h"
#include "vorlan/controller/scenes/kit/PriceQuestion.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/controller/scenes/kit/YesNo.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan {

RateIt::RateIt(Game& game) : game_(game) {}

RateIt::~RateIt() = default;

void RateIt::create(const std::any& params) {
    // If params holds another type, the cast yields null and params_ keeps its defaults.
    if (const auto* given = std::any_cast<LoadingSceneParams>(&params)) params_ = *given;
    view().isVisible = false;
    game_.globals_bntBackRelease = [this] { goNextScene(); };
    blackCover(game_, view(), 1);

    const Point centre = screenCentre(game_);
    auto& title =
        view().add<Text>(game_.i18n.getString("rateTitle"), TextStyle{.size = 16, .align = TextAlign::CENTER});
    title.anchorY = 0;
    title.x = centre.x;
    title.y = game_.constants.TOP;

    priceQuestion(game_, view(), game_.i18n.getString("rateitMessage"), NUM_REWARD);

    dialog_ = std::make_unique<YesNo>(
        game_, view(), "", [this] { accept(); }, [this] { goNextScene(); });
}

void RateIt::willShow(const std::any&) {
    view().isVisible = true;
    game_.setStageVisible(true);
    game_.globals_bntBackRelease = [this] { goNextScene(); };
}

void RateIt::accept() {
    if (isLeaving_ || game_.engine.scenes().current() != this) return;
    // The profile mark and the coins come before goNextScene. This method must not set isLeaving_
    // itself, or goNextScene would return at once.
    Persistence& data = game_.controller.getData();
    data.setProfile("isBeenRated", true);
    data.addCash(NUM_REWARD);
    game_.openRating(game_.settings.storeUrl);
    goNextScene();
}

void RateIt::goNextScene() {
    if (isLeaving_ || game_.engine.scenes().current() != this) return;
    isLeaving_ = true;
    // An empty scene name leads to GAME_PLAY, and params_ travels on whole to the next scene.
    const std::string next = params_.scene.empty() ? std::string(scene::GAME_PLAY) : params_.scene;
    game_.engine.scenes().gotoScene(next, SceneEffect::FADE, 300ms, params_);
}

}  // namespace vorlan
