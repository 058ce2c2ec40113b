#pragma once

#include "engine/scenes/Scene.h"
#include "vorlan/controller/scenes/menus/AlertParams.h"

#include <memory>

namespace vorlan {

class CoinBox;
class Game;

/// Over the store, for a locked good: how many missions unlock it, and the offer to unlock it at once for coins. An
/// unlock pays, unlocks and reloads the store; closing leaves the store as it was. Built for each opening.
class Alert : public Scene {
public:
    explicit Alert(Game& game);

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didHide() override;

    /// Pays and unlocks once; with too few coins it does nothing.
    void unlock();

private:
    void close();

    Game& game_;
    AlertParams params_;
    bool isDone_ = false;
};

}  // namespace vorlan
