#pragma once

#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/time/Chain.h"
#include "engine/time/Timers.h"
#include "vorlan/business/Camera.h"
#include "vorlan/persistence/StatRecord.h"

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace vorlan {

class BlackHole;
class ComboMeter;
class Freeze;
class Hud;
class LowHealthAlert;
class MultiplierRing;
class Nebula;
class OverlayHost;
class PowerupStash;
class RunDirector;
class Shake;
class Star;

/// The gameplay view: the group in which one run or one lesson takes place, with its nebula, its HUD, its seven
/// draw layers, its star and its power-ups. It hands the player's touches and taps to the star, scores what is
/// destroyed, applies the power-ups, leads the run through its stages and nebulas, and ends it with the continue
/// offer or the results. A thin front over its pieces (`Hud`, `ComboMeter`, `MultiplierRing`, `LowHealthAlert`,
/// `Shake`, `BlackHole`, `Freeze`). The play scene makes one when it is created and destroys it with itself.
class ViewPort final : public Group, public Camera {
public:
    static constexpr double BLACK_HOLE_TUTORIAL = 220;
    static constexpr Ms CLEAN_DELAY = 500ms;

    /// Makes the view inside `parent`: the star, nebula, HUD and power-up stash are made and nothing moves yet.
    /// `host` and `director` outlive it; either may be null where there is none (a test), and then the steps that
    /// need it do nothing.
    static ViewPort& make(Game& game, Group& parent, OverlayHost* host, RunDirector* director);

    ViewPort(Game& game, OverlayHost* host, RunDirector* director);
    ~ViewPort() override;

    using Group::add;

    // Camera
    Game& game() override { return game_; }
    bool isTutorial() const override { return isTutorial_; }
    bool offersPowerups() const override { return offersPowerups_; }
    void reloadLesson() override;
    Group& layer(int number) override;
    void add(DisplayObject& object, int layer) override;
    void rem(DisplayObject& object, int layer) override;
    void setStat(std::string_view name, std::int64_t value) override;
    void addStat(std::string_view name, std::int64_t delta) override;
    RunStats& getStats() override { return stats_; }
    void addStatProfile(std::string_view name, std::int64_t delta) override;
    RunStats& getStatsProfile() override { return statsProfile_; }
    Text& txtScore() override;
    std::int64_t score() const override;
    void addScore(std::int64_t delta) override;
    void updateScore(const ScoreEvent& event) override;
    void turnoffCombo() override;
    void hide(bool isHidden) override { isVisible = !isHidden; }
    void blink(bool stay = false) override;
    void listeningTouchEvents(bool on, bool touch, bool tap) override;
    void objectTouch(Obstacle& other) override;
    void objectTap(Obstacle& other) override;
    void starCollision(Obstacle& element) override;
    void verifyAlert() override;
    Vector2D getTarget() const override;
    int getTargetPos() const override;
    void addPowerup(double x, double y) override;
    void powerupTouchOn(DisplayObject& powerup, int kind) override;
    bool doZandrel() override;
    void setActiveStar(bool isActive) override;
    void flame() override;
    void start() override;
    void showCurrentStage(int nebula, int stage, int position) override;
    void showChallenge() override;
    void showCurrentHowToPlay(int lesson) override;
    void updateNebula() override;
    void doGameOver(bool fromChallenge) override;
    void continueRun(bool ok) override;
    void untouchable(double x, double y, double touchX, double touchY, double rotation) override;
    void untouchableEnded() override;
    bool destroy() override;

    /// Opens the overlay of a status through the director; when it opens, the star's energy touch ends and,
    /// unless `isNotCleanScreen`, every obstacle goes 500 ms later. `force` skips the director's check.
    bool openRunOverlay(int status, std::any params, bool isNotCleanScreen, bool force = false);
    /// Every obstacle of the seven layers goes, through its own destroy.
    void screenClean();
    /// A combo: the multiplier goes up by one, at most 6, and the ring starts if it is not showing.
    void raiseMultiplier();
    /// A damage of this size reached the star; the same as `starCollision` for a bare number.
    void hitStar(double damage, int size);

    Star& star() const { return *star_; }
    Nebula& nebula() const { return *nebula_; }
    Hud& hud() const { return *hud_; }
    Group& hudGroup() const { return *hudGroup_; }
    ComboMeter& combo() const { return *combo_; }
    MultiplierRing& ringGroup() const { return *ring_; }
    PowerupStash& powerups() const { return *powerups_; }
    const Shake& shake() const { return *shake_; }
    const LowHealthAlert& alert() const { return *alert_; }
    Rect& blinkRect() const { return *blinkRect_; }
    Rect& freezeTint() const { return *freezeTint_; }
    Rect& alertVignette() const { return *alertVignette_; }
    Sprite& vortexSprite() const { return *vortex_; }
    /// The five marks of a lesson's progress, under the top safe line; absent in a run.
    const Group* lessonBar() const { return lessonBar_; }
    int stageNumber() const { return stage_; }
    int untouchableStrikes() const { return untouchableStrikes_; }
    bool isListeningToTaps() const { return tapListening_.isAlive(); }
    bool isListeningToTouches() const { return touchListening_.isAlive(); }

private:
    void build(Group& parent);
    void startTutorialRun();
    void startNormalRun();
    void applyAssist();
    void showBanner(const std::string& text, bool autoHide);
    std::string bannerText() const;
    void offerContinue();
    void endRun();
    void forEachOf(int layer, const std::function<void(DisplayObject&)>& action);

    Game& game_;
    OverlayHost* host_;
    RunDirector* director_;
    bool isTutorial_ = false;
    int lesson_ = 0;
    bool offersPowerups_ = true;
    bool isDestroyed_ = false;
    bool isFromChallenge_ = false;
    int stage_ = 0;
    int untouchableStrikes_ = 0;
    Ms introDelay_ = 500ms;
    double blackHoleRadius_ = BLACK_HOLE_TUTORIAL;
    double vortexSize_ = 1;

    RunStats stats_;
    RunStats statsProfile_;

    Group* background_ = nullptr;
    Group* hudGroup_ = nullptr;
    Group* layerGroup_ = nullptr;
    std::array<Group*, LAYERS> layers_{};
    Rect* blinkRect_ = nullptr;
    Rect* freezeTint_ = nullptr;
    Rect* alertVignette_ = nullptr;
    Sprite* vortex_ = nullptr;
    Group* lessonBar_ = nullptr;
    Nebula* nebula_ = nullptr;
    Star* star_ = nullptr;

    std::unique_ptr<Hud> hud_;
    std::unique_ptr<ComboMeter> combo_;
    std::unique_ptr<MultiplierRing> ring_;
    std::unique_ptr<LowHealthAlert> alert_;
    std::unique_ptr<Shake> shake_;
    std::unique_ptr<BlackHole> blackHole_;
    std::unique_ptr<Freeze> freeze_;
    std::unique_ptr<PowerupStash> powerups_;

    Lifetime touchListening_;
    Lifetime tapListening_;
    ChainHandle blinkFade_;
    ChainHandle bannerMove_;
    TimerHandle pendingGameOver_;
};

}  // namespace vorlan
