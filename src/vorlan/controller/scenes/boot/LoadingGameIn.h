#pragma once

#include "engine/scenes/Scene.h"

namespace vorlan {

class Game;
class Sprite;

/// The first scene: the maker's logo, the start of the director and of the saved data, the first-run name entry,
/// the upgrade of older data and the audio switches; then the tutorial or the menu. It is entered again after a
/// change of language or a reset, and built afresh each time.
class LoadingGameIn : public Scene {
public:
    explicit LoadingGameIn(Game& game) : game_(game) {}

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;

    /// The name entry has closed: the logo plays.
    void overlayEnded();

private:
    void finishBoot();

    Game& game_;
    Sprite* background_ = nullptr;
    Sprite* shadow_ = nullptr;
    Sprite* logo_ = nullptr;
};

}  // namespace vorlan
