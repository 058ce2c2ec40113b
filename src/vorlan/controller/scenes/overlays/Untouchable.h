#pragma once

#include "engine/scenes/Scene.h"
#include "vorlan/business/RunOverlayParams.h"

#include <string>

namespace vorlan {

class Game;
class Text;

/// The short scene after a touched untouchable: a spent planet throws it away (reflect), without one it explodes,
/// costs 500 points and a strike (hit). It hands the run back to the view a second after it has shown, and lives
/// until its fade has ended.
class UntouchableHit final : public Scene {
public:
    static constexpr int NUM_PENALTY = 500;

    explicit UntouchableHit(Game& game) : game_(game) {}

    /// The text of the planets or lives left, "xx" filled in.
    static std::string leftKey(bool isReflect, int numLeft);

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void willHide() override;

private:
    void buildReflect();
    void buildHit();

    Game& game_;
    UntouchableParams params_;
    int savedStatus_ = 1;
    Text* penalty_ = nullptr;
    Text* left_ = nullptr;
};

}  // namespace vorlan
