#include "vorlan/controller/scenes/menus/AchievementJump.h"

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/CoinBox.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/controller/scenes/kit/YesNo.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan {

namespace {

constexpr double COVER_ALPHA = 0.95;
constexpr Color YELLOW{1, 1, 0.2};
/// The balance stands out here, where it decides what can be skipped.
constexpr double COIN_BOX_SIZE = 26;
constexpr double COIN_SCALE = 0.6;

}  // namespace

AchievementJump::AchievementJump(Game& game) : game_(game) {}

AchievementJump::~AchievementJump() = default;

void AchievementJump::create(const std::any& params) {
    if (const auto* given = std::any_cast<AchievementJumpParams>(&params)) params_ = *given;
    game_.globals_bntBackRelease = [this] { close(); };
    blackCover(game_, view(), COVER_ALPHA);
    coinBox_ = std::make_unique<CoinBox>(game_, view());
    coinBox_->text().setSize(COIN_BOX_SIZE);

    const Point centre = screenCentre(game_);
    auto& line = view().add<Group>();
    auto& question = line.add<Text>(game_.i18n.getString("achievementJumpDescription"), TextStyle{.size = 20});
    auto& price = line.add<Text>(" " + formatNumber(params_.numPriceBuy), TextStyle{.size = 22, .color = YELLOW});
    auto& coin = line.add<Sprite>(infoUtilUi::COIN);
    auto& mark = line.add<Text>(" ?", TextStyle{.size = 16});
    question.anchorX = price.anchorX = coin.anchorX = mark.anchorX = 0;
    coin.xScale = coin.yScale = COIN_SCALE;
    price.x = question.width();
    coin.x = price.x + price.width() + 2;
    mark.x = coin.x + coin.width() * COIN_SCALE;
    line.x = centre.x - (mark.x + mark.width()) / 2;
    line.y = centre.y - YesNo::QUESTION_RISE;

    dialog_ = std::make_unique<YesNo>(
        game_, view(), "", [this] { jump(); }, [this] { close(); });
}

void AchievementJump::jump() {
    Persistence& data = game_.controller.getData();
    if (isDone_ || data.getCash() < params_.numPriceBuy) return;
    isDone_ = true;
    const std::string id = std::to_string(params_.id);
    Mission mission = data.getAchievement(id);
    mission.k = 0;
    data.setAchievement(id, mission);
    data.addCash(-params_.numPriceBuy);
    game_.message.addMessage(
        {.text = I18N::fill(game_.i18n.getString("achievementDescription" + std::to_string(mission.t)), "xx",
                            std::to_string(mission.v))});
    leaveThroughTrampoline(game_, {.scene = std::string(scene::ACHIEVEMENTS)});
}

void AchievementJump::willShow(const std::any&) {
    game_.globals_bntBackRelease = [this] { close(); };
    tellOverlayBegan(*this);
}

void AchievementJump::close() {
    if (isDone_) return;
    game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 200ms);
}

void AchievementJump::didHide() {
    tellOverlayEnded(*this);
}

}  // namespace vorlan
