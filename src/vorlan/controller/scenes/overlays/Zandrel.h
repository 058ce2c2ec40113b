#pragma once

#include "engine/scenes/Scene.h"
#include "engine/time/Chain.h"
#include "vorlan/business/RunOverlayParams.h"

#include <array>

namespace vorlan {

class Game;
class Group;
class Sprite;
class Text;

/// The cinematic of the special move: the emblem flares over the star, the points of the cleared field show, the
/// star gets its flame back and, 2.5 s in, the points reach the score. It runs on the wall clock for one special
/// move and ends with its 500 ms fade; the status stays 6 until the points are added.
class Zandrel final : public Scene {
public:
    explicit Zandrel(Game& game) : game_(game) {}

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void willHide() override;

private:
    void shrinkEmblem();
    void finish();

    Game& game_;
    ZandrelParams params_;
    int previousStatus_ = 1;
    DisplayObject* glow_ = nullptr;
    Sprite* layerA_ = nullptr;
    Sprite* layerB_ = nullptr;
    Group* front_ = nullptr;
    Sprite* flare_ = nullptr;
    Text* points_ = nullptr;
    std::array<ChainHandle, 3> spins_;
};

}  // namespace vorlan
