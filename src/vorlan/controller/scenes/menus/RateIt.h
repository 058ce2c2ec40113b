#pragma once

#include "engine/scenes/Scene.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"

#include <memory>

namespace vorlan {

class Game;
class YesNo;

/// Between a run's results and the screen the player chose there, asks for a rating in the app store and pays for
/// a "yes" once. Either answer leads on to that screen. A full scene, built for each visit.
class RateIt : public Scene {
public:
    static constexpr int NUM_REWARD = 250;

    explicit RateIt(Game& game);
    ~RateIt() override;

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;

    /// Leaves the offer for the chosen screen; only the first call acts.
    void goNextScene();

private:
    void accept();

    Game& game_;
    LoadingSceneParams params_;
    std::unique_ptr<YesNo> dialog_;
    bool isLeaving_ = false;
};

}  // namespace vorlan
