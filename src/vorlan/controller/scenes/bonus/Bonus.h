#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/scenes/Scene.h"
#include "engine/time/Chain.h"
#include "engine/time/Tween.h"
#include "vorlan/business/CountUp.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/controller/scenes/overlays/PausePanel.h"

#include <memory>

namespace vorlan {

class Game;
class Group;
class Rect;
class Sprite;
class Text;

/// The bonus wave for a full combo meter: a warp tunnel throws one asteroid or ice block at a time towards the
/// screen; near the end of its flight the game slows and a tap on it scores by reaction time and brings the next,
/// sooner. The first one missed ends the wave and its total goes to the run's score. Shown once per full meter
/// and gone when it has hidden; nothing of it is saved.
class Bonus final : public Scene {
public:
    explicit Bonus(Game& game) : game_(game) {}

    /// Points for a tap `e` of the way through the window (0 at its opening, 1 at its end).
    static int pointsFor(double e);
    /// The first window's length in real milliseconds for cycle time `cycle` after `hits` hits.
    static double tapWindow(double cycle, int hits) { return 0.4 * cycle / slowMotion(hits); }
    static double slowMotion(int hits) { return 0.2 + 0.025 * hits; }

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void willHide() override;
    void didHide() override;

    /// The pause button's and the suspend's action.
    bool openPausePanel();

    int hits() const { return hits_; }
    std::int64_t total() const { return total_; }
    double cycleTime() const { return cycleTime_; }

private:
    struct Flight;

    void buildTunnel();
    void animateStreak(DisplayObject& streak);
    /// Begins the wave after a moment, unless its pause panel is open by then.
    void awaitStart();
    void startBonus();
    void joltTunnel();
    void spawnObstacle();
    void launchObstacle(Point target);
    void openWindow();
    void hitObstacle();
    void endBonus();

    Game& game_;
    BonusParams params_;
    double cycleTime_ = 1900;
    int hits_ = 0;
    std::int64_t total_ = 0;
    bool isOver_ = false;
    /// The wave was paused before it began: it begins once the panel is resumed.
    bool isStartOwed_ = false;
    Group* base_ = nullptr;
    Group* tunnel_ = nullptr;
    Group* hud_ = nullptr;
    Text* title_ = nullptr;
    Text* banner_ = nullptr;
    Text* points_ = nullptr;
    Text* score_ = nullptr;
    Rect* black_ = nullptr;
    TweenHandle jolt_;
    ChainHandle pointsFade_;
    std::shared_ptr<Flight> flight_;
    std::unique_ptr<PausePanel> pause_;
    std::unique_ptr<CountUp> countUp_;
};

}  // namespace vorlan
