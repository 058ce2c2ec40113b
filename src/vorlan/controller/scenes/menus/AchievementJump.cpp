/*
 * Asks for a yes before a mission is skipped for coins. The mission and its price come in through
 * the parameters; "yes" pays, stores the mission and reloads the missions screen, while "no" and
 * the back key hide the overlay. `isDone_` separates the two ways out: once the skip is paid,
 * neither a second "yes" nor a close has any effect.
 */
#include "vorlan/controller/scenes/menus/AchievementJump.h"

#include "engine/Engine.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/CoinBox.h"
#include "vorlan/controller/scenes/kit/PriceQuestion.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/controller/scenes/kit/YesNo.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan {

namespace {

constexpr double COVER_ALPHA = 0.95;

}  // namespace

AchievementJump::AchievementJump(Game& game) : game_(game) {}

AchievementJump::~AchievementJump() = default;

void AchievementJump::create(const std::any& params) {
    // The pointer form of the cast gives null on a missing or different type instead of throwing,
    // and the defaults then stay.
    if (const auto* given = std::any_cast<AchievementJumpParams>(&params)) params_ = *given;
    game_.globals_bntBackRelease = [this] { close(); };
    blackCover(game_, view(), COVER_ALPHA);
    coinBox_ = std::make_unique<CoinBox>(game_, view(), CoinBox::LARGE);

    priceQuestion(game_, view(), game_.i18n.getString("achievementJumpDescription"), params_.numPriceBuy, " ?");

    dialog_ = std::make_unique<YesNo>(
        game_, view(), "", [this] { jump(); }, [this] { close(); });
}

void AchievementJump::jump() {
    Persistence& data = game_.controller.getData();
    // The coins are checked again at the moment of paying, since `addCash` below takes the price
    // off without a test here.
    if (isDone_ || data.getCash() < params_.numPriceBuy) return;
    isDone_ = true;
    const std::string id = std::to_string(params_.id);
    // This is a copy, so the change counts only once `setAchievement` has handed it back.
    Mission mission = data.getAchievement(id);
    mission.k = 0;
    data.setAchievement(id, mission);
    data.addCash(-params_.numPriceBuy);
    game_.message.addMessage(
        {.text = I18N::fill(game_.i18n.getString("achievementDescription" + std::to_string(mission.t)), "xx",
                            std::to_string(mission.v))});
    leaveThroughTrampoline(game_, {.scene = std::string(scene::ACHIEVEMENT)});
}

void AchievementJump::willShow(const std::any&) {
    game_.globals_bntBackRelease = [this] { close(); };
    tellOverlayBegan(*this);
}

void AchievementJump::close() {
    // After a paid skip the trampoline is already taking the screen away, so hiding the overlay as
    // well would start a second transition.
    if (isDone_) return;
    game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 200ms);
}

void AchievementJump::didHide() {
    tellOverlayEnded(game_, *this);
}

}  // namespace vorlan
