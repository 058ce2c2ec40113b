#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/time/Tween.h"
#include "vorlan/business/WaveTable.h"

#include <functional>
#include <optional>

namespace vorlan {

class Camera;
class Controller;
class Game;
class Group;
class Spawner;

/// Fills a normal run with obstacles: stage by stage, wavelet by wavelet, row by row, each at the difficulty that
/// the director's `AI` chooses, with a clear screen and the stage intro before every stage. Every wait is a locked
/// game-time wait, so it stands still under overlays, slows under the freeze and outlives the stage start's
/// cancelling. One lives as long as the director; `start` begins a run and the cancelling of all game time ends
/// it.
class Launcher {
public:
    static constexpr int NUM_MAX_STAGES = 4;
    static constexpr int NUM_MAX_WAVELETS = 3;
    static constexpr int STATION_CENTRE = 5;
    static constexpr Ms START_WAIT = 100ms;
    static constexpr Ms GATE_WAIT = 200ms;
    static constexpr Ms ZANDREL_HOLD = 2500ms;

    Launcher(Game& game, Controller& director);

    /// The entity maker; without one, rows are read and waited for but nothing flies.
    void setSpawner(Spawner* spawner) { spawner_ = spawner; }
    void setTable(const WaveTable* table) { table_ = table; }

    void start(Camera& camera);
    /// Holds the launch for the special move: the pending wait becomes a wait of 2500 ms running the same step.
    void doZandrel();

    int numStage() const { return numStage_; }
    int numWaveletInStage() const { return numWaveletInStage_; }
    bool isStageIntroPending() const { return isStageIntroPending_; }
    /// The group of the wavelet in flight.
    int group() const { return group_; }
    bool isWaiting() const { return trtLaunch_.isRunning(); }
    /// Rows and untouchables launched since the run began, whether or not a row made an entity.
    int launched() const { return launched_; }

private:
    void startWavelet();
    void checkGate();
    void launchItem();
    void launchUntouchables();
    void wait(Ms time, void (Launcher::*next)());
    Group& timer();
    const WaveletRow& row(int index) const { return rows_[std::size_t(index - 1)]; }

    Game& game_;
    Controller& director_;
    const WaveTable* table_ = nullptr;
    Spawner* spawner_ = nullptr;
    Camera* camera_ = nullptr;
    Ref<Group> timer_;
    TweenHandle trtLaunch_;
    void (Launcher::*nextLaunch_)() = nullptr;

    int launched_ = 0;
    int numStage_ = 1;
    int numWaveletInStage_ = 0;
    bool isStageIntroPending_ = true;

    int group_ = 1;
    Wavelet rows_;
    int n_ = 0;
    bool isForward_ = true;
    int next_ = 1;
    double timeBias_ = 0;
    double jitter_ = 0;
    double gapBias_ = 0;
    double gravityBias_ = 0;
    int curveSign_ = 1;
    std::optional<int> lastLaunched_;
};

}  // namespace vorlan
