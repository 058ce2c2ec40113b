#pragma once

#include "engine/scenes/Scene.h"

#include <memory>

namespace vorlan {

class Game;
class YesNo;

/// Asks whether to wipe all saved data, from the options. "Yes" wipes it and starts again from the boot scene, which
/// asks for a name and teaches the first lesson; "no" and the back key go back to the options. Built for each
/// opening, gone when it hides.
class Reset : public Scene {
public:
    explicit Reset(Game& game);
    ~Reset() override;

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didHide() override;

private:
    void backToOptions();

    Game& game_;
    std::unique_ptr<YesNo> dialog_;
    bool isDone_ = false;
};

}  // namespace vorlan
