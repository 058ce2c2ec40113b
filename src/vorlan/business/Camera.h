#pragma once

#include "engine/display/DisplayObject.h"
#include "lib/Vector2D.h"
#include "vorlan/business/Obstacle.h"
#include "vorlan/persistence/StatRecord.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace vorlan {

class Game;
class Group;
class Text;

/// The live counts of the entities of one view; the launcher waits for their sum to fall to 0 before a stage.
struct LiveCounts {
    int particles = 0;
    int spaceships = 0;
    int untouchables = 0;
    int powerups = 0;

    int sum() const { return particles + spaceships + untouchables + powerups; }
    void reset() { *this = {}; }
};

/// A destruction to score: its points before the multiplier, and where they pop up.
struct ScoreEvent {
    int currentScore = 0;
    double x = 0;
    double y = 0;
};

/// The gameplay view as the entities, the director and the run's overlays see it: the group in which one run or
/// one lesson takes place, with its seven draw layers, its HUD, its star and its statistics. The play scene makes
/// one when it is created and destroys it with itself; nobody calls it after `destroy`.
///
/// Draw layers, 1 (bottom) to 7 (top): 3 shots and energy dots in flight, ship shots; 4 the star and the vortex;
/// 5 stones, ice and ships; 6 power-ups, untouchables, smoke, score and combo texts; 7 effects above the play.
class Camera {
public:
    static constexpr int LAYERS = 7;

    virtual ~Camera() = default;

    virtual Game& game() = 0;
    /// A lesson of the tutorial plays in it, not a run.
    virtual bool isTutorial() const = 0;
    /// Collected power-ups still take effect: false once the run has ended.
    virtual bool offersPowerups() const = 0;
    /// A lost lesson starts again; the star calls it when its explosion has played.
    virtual void reloadLesson() = 0;

    /// The `StoreItemId` of the assist chosen for the run, 9 to 18, or 0.
    int codAssist = 0;
    /// The freeze power-up is running.
    bool isFrozen = false;
    /// The run has ended, until a continue is taken.
    bool isGameOver = false;
    /// The score multiplier, 1 to 6.
    int numMultiplier = 1;
    /// The nebula of the current stage.
    int currentNebula = 1;
    /// Obstacles under the finger, waiting for the star's energy hit; tapped ones waiting for its shot.
    std::vector<ObstacleRef> tblStashTouch;
    std::vector<ObstacleRef> tblStashTap;
    /// The live entities of this view.
    LiveCounts counts;
    /// The hover-grid point that each live spaceship holds, by the ship's id; ids come from `numShipIds`.
    std::map<int, int> tblPositions;
    int numShipIds = 0;

    /// A draw layer, 1 to 7, to make entities in.
    virtual Group& layer(int number) = 0;
    /// Moves an object into a draw layer.
    virtual void add(DisplayObject& object, int layer) = 0;
    virtual void rem(DisplayObject& object, int layer) = 0;

    virtual void setStat(std::string_view name, std::int64_t value) = 0;
    virtual void addStat(std::string_view name, std::int64_t delta) = 0;
    virtual RunStats& getStats() = 0;
    virtual void addStatProfile(std::string_view name, std::int64_t delta) = 0;
    virtual RunStats& getStatsProfile() = 0;

    /// The HUD's score text: a blank, then the score with "," between thousands.
    virtual Text& txtScore() = 0;
    virtual std::int64_t score() const = 0;
    virtual void addScore(std::int64_t delta) = 0;
    virtual void updateScore(const ScoreEvent& event) = 0;
    virtual void turnoffCombo() = 0;
    virtual void hide(bool isHidden) = 0;
    /// With `stay`, fades to black and stays; otherwise a black flash.
    virtual void blink(bool stay = false) = 0;

    virtual void listeningTouchEvents(bool on, bool touch, bool tap) = 0;
    virtual void objectTouch(Obstacle& other) = 0;
    virtual void objectTap(Obstacle& other) = 0;
    virtual void starCollision(Obstacle& element) = 0;
    virtual void verifyAlert() = 0;
    /// A new vector at the star's position, where obstacles aim.
    virtual Vector2D getTarget() const = 0;
    /// The star's station, 1 to 5.
    virtual int getTargetPos() const = 0;
    virtual void addPowerup(double x, double y) = 0;
    virtual void powerupTouchOn(DisplayObject& powerup, int kind) = 0;
    virtual bool doZandrel() = 0;
    virtual void setActiveStar(bool isActive) = 0;
    virtual void flame() = 0;

    virtual void start() = 0;
    virtual void showCurrentStage(int nebula, int stage, int position) = 0;
    virtual void showChallenge() = 0;
    virtual void showCurrentHowToPlay(int lesson) = 0;
    virtual void updateNebula() = 0;
    virtual void doGameOver(bool fromChallenge) = 0;
    /// The continue offer's answer: play on, or end the run.
    virtual void continueRun(bool ok) = 0;
    virtual void untouchable(double x, double y, double touchX, double touchY, double rotation) = 0;
    virtual void untouchableEnded() = 0;
    virtual bool destroy() = 0;
};

}  // namespace vorlan
