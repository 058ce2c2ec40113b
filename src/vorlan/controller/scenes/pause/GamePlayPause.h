#pragma once

#include "engine/scenes/Scene.h"

namespace vorlan {

class Game;
class RockButton;

/// The pause of a normal run: the music stops, the field dims, and the player may switch sound and music, read the
/// help, restart, go home or resume through the 3-2-1 countdown of the play scene. Opened by the pause button, by
/// a suspend of the application and by the help's close; built afresh each time.
class GamePlayPause : public Scene {
public:
    explicit GamePlayPause(Game& game) : game_(game) {}

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void willHide() override;
    void didHide() override;

private:
    void resume();
    void toggle(const char* key, RockButton& button, bool isSound);
    void leave(bool isRestart);

    Game& game_;
    RockButton* sound_ = nullptr;
    RockButton* music_ = nullptr;
    bool isLeaving_ = false;
};

}  // namespace vorlan
