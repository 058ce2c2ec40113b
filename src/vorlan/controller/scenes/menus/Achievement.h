#pragma once

#include "engine/scenes/Scene.h"
#include "vorlan/controller/scenes/kit/Screen.h"

#include <memory>

namespace vorlan {

class CoinBox;
class Game;

/// The missions screen: how many of the missions are done, and the current ones, each with its reward and a skip
/// for coins. From here a run starts or the player goes back to the menu. Built afresh at every entry.
class Achievement : public Scene, public OverlayListener {
public:
    static constexpr double BLOCK_SPACING = 44;

    explicit Achievement(Game& game);
    ~Achievement() override;

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void didHide() override;
    void overlayEnded() override;

    /// Opens the skip of mission `id` when the coins reach its price.
    void skip(int id);

private:
    void buildProgress();
    void buildPanel();
    void goMenu();

    Game& game_;
    std::unique_ptr<CoinBox> coinBox_;
    bool isLeaving_ = false;
};

}  // namespace vorlan
