#pragma once

#include "engine/scenes/Scene.h"

namespace vorlan {

class Game;
class Sprite;

/// The overlay that the menu shows when the game has just started: the logo un-drawing itself on white, fading
/// into the menu.
class LoadingGameOut : public Scene {
public:
    explicit LoadingGameOut(Game& game) : game_(game) {}

    void create(const std::any& params) override;
    void didShow(const std::any& params) override;

private:
    Game& game_;
    Sprite* background_ = nullptr;
    Sprite* logo_ = nullptr;
};

}  // namespace vorlan
