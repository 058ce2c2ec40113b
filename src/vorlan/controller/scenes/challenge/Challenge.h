#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/scenes/Scene.h"
#include "engine/time/Chain.h"
#include "engine/time/Timers.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/controller/scenes/overlays/PausePanel.h"

#include <memory>
#include <vector>

namespace vorlan {

class Boss;
class Bot;
class Game;
class Group;
class Rect;
class Sprite;
class Star;
class Text;
struct Constants;

/// The boss fight that opens every nebula from the second on: an arena of its own in depth, the star at the
/// bottom, a boss that hops about the top and drops bots that hop down at the star. Beating the boss shows the
/// next nebula and pays a reward; the star's health reaching 0 ends the run through the view's game over; a run
/// that jumped ahead passes by with the win screen alone. Shown once per nebula (again after a continue) and gone
/// when it has hidden.
class Challenge final : public Scene {
public:
    /// The wave's numbers for nebula n.
    struct Rules {
        int hits = 0;
        int parts = 0;
        int firstBurst = 0;
        int hopMs = 0;
        int awayMs = 0;
        int reward = 0;
        int palette = 1;
    };
    static Rules rulesFor(int nebula);
    /// How large a thing at height y is drawn: 0.3 at the top of the visible screen, which lies at `top`, and 1 from
    /// the lower part of it down to the bottom safe line.
    static double perspectiveScale(double y, double top, double bottom);
    /// How far below the top safe line the boss's hops may take its top, for a boss `height` high: 110 points on a
    /// screen as high as the play area or higher; on a shorter one, as far as leaves the bottom of its box as much
    /// room above the bottom safe line as there, for the star and the health bar.
    static double hopReach(const Constants& screen, double top, double height);
    /// A new x for the boss at least 100 from `current` within [low, high], drawn with `draw`; the farther end of
    /// the range when no x lies that far.
    static double pickX(double current, double low, double high, const std::function<double(double, double)>& draw);

    explicit Challenge(Game& game);
    ~Challenge() override;

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void didHide() override;

    bool openPausePanel();
    int hitsLeft() const { return hitsLeft_; }
    const std::vector<Ref<Bot>>& bots() const { return bots_; }
    Boss* boss() const;
    /// The painted ground over the arena's gradient.
    const Sprite& ground() const { return *ground_; }

private:
    void buildArena();
    void buildGround();
    void buildWisps();
    void driftWisp(Sprite& wisp, double from);
    void buildStar();
    void buildBoss();
    double depthScale(double y) const;
    void updateStarGlow();
    void verifyAlert();
    void stopAlert();

    void after(double ms, std::function<void()> then, bool isTagged = true);
    void startFight();
    void bobStar();
    void launchBurst(bool repeat);
    void spawnBot();
    void moveBot(Bot& bot, double y, double delayMs);
    void destroyBot(Bot& bot);
    void hurtStar();
    void shakeArena();
    void moveBoss();
    double pickBossX();
    void onTouchBoss();
    void scheduleSmoke();
    void smokePuff();
    void shotEffect(Point at);
    void moveStream(DisplayObject& stream);

    void bossBeaten();
    void destroyChallenge();
    void winSequence();
    void loseChallenge();

    Game& game_;
    ChallengeParams params_;
    Star* star_ = nullptr;
    Rules rules_;
    int group_ = 1;
    int hitsLeft_ = 0;
    int burst_ = 0;
    /// The top of the visible screen, from which the arena's depth counts.
    double visibleTop_ = 0;
    double hopReach_ = 0;
    bool isOver_ = false;
    bool isLost_ = false;
    /// The wave has handed the run back: a pause panel still open only goes away.
    bool isClosed_ = false;
    /// A suspend came while the win ran on, with no panel to hold it: the run pauses once it is handed back, so that
    /// the player does not come back to play running on its own.
    bool isPauseOwed_ = false;

    Rect* background_ = nullptr;
    Sprite* ground_ = nullptr;
    Group* wisps_ = nullptr;
    Group* play_ = nullptr;
    Group* top_ = nullptr;
    Group* shots_ = nullptr;
    Rect* catcher_ = nullptr;
    Rect* clock_ = nullptr;
    Group* starGroup_ = nullptr;
    Sprite* starBody_ = nullptr;
    Sprite* starGlow_ = nullptr;
    std::vector<Ref<Sprite>> shieldIcons_;
    Boss* boss_ = nullptr;
    Ref<Boss> bossRef_;
    Sprite* core_ = nullptr;
    Rect* bossFill_ = nullptr;
    Rect* healthFill_ = nullptr;
    Group* bossBar_ = nullptr;
    Group* healthBar_ = nullptr;
    /// Held by a handle: the alert may outlive the top group that holds it.
    Ref<Rect> vignette_;
    Text* title_ = nullptr;
    DisplayObject* pauseButton_ = nullptr;
    std::vector<Ref<Bot>> bots_;
    TweenHandle bossFillTween_;
    TweenHandle healthFillTween_;
    ChainHandle bob_;
    TimerHandle alertBlink_;
    ChainHandle shake_;
    Point rest_;
    std::unique_ptr<PausePanel> pause_;
};

}  // namespace vorlan
