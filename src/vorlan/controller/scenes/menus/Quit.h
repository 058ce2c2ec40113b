#pragma once

#include "engine/scenes/Scene.h"

#include <memory>

namespace vorlan {

class Game;
class YesNo;

/// Asks whether to leave the game: the back key in the menu with nothing else to go back to opens it. "Yes" saves
/// what waits to be saved and ends the game; "no" closes the dialog. Built for each opening, gone when it hides.
class Quit : public Scene {
public:
    explicit Quit(Game& game);
    ~Quit() override;

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didHide() override;

private:
    void close();

    Game& game_;
    std::unique_ptr<YesNo> dialog_;
};

}  // namespace vorlan
