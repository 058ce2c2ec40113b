#pragma once

#include "engine/scenes/Scene.h"

namespace vorlan {

class Game;

/// The trampoline that full-scene changes pass through: it lets go of what the scene left behind, stops all game
/// time and goes on to the destination of its `LoadingSceneParams`, which it hands on whole.
class LoadingScene : public Scene {
public:
    explicit LoadingScene(Game& game) : game_(game) {}

    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;

private:
    Game& game_;
};

}  // namespace vorlan
