#pragma once

#include "engine/scenes/Scene.h"
#include "vorlan/controller/scenes/menus/AchievementJumpParams.h"

#include <memory>

namespace vorlan {

class CoinBox;
class Game;
class YesNo;

/// Asks whether to skip a mission for coins. "Yes" completes it at once without its reward, pays the price once and
/// reloads the missions screen with the next mission in its place; "no" and the back key close it. Built for each
/// opening.
class AchievementJump : public Scene {
public:
    explicit AchievementJump(Game& game);
    ~AchievementJump() override;

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didHide() override;

private:
    void jump();
    void close();

    Game& game_;
    AchievementJumpParams params_;
    std::unique_ptr<CoinBox> coinBox_;
    std::unique_ptr<YesNo> dialog_;
    bool isDone_ = false;
};

}  // namespace vorlan
