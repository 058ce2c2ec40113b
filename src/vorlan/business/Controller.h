#pragma once

#include "vorlan/business/AI.h"
#include "vorlan/business/HowToPlay.h"
#include "vorlan/business/Launcher.h"
#include "vorlan/business/RunDirector.h"
#include "vorlan/business/Status.h"
#include "vorlan/business/WaveTable.h"

#include <any>
#include <memory>

#include <nlohmann/json.hpp>

namespace vorlan {

class Camera;
class Game;
class Persistence;
class Spawner;

/// The game director: it holds the game status, decides which status may follow which, starts the music of a
/// status and opens the overlay of a status. The wave launcher, the tutorial driver and the mission checks are its
/// other duties. One lives as long as the game.
class Controller final : public RunDirector {
public:
    static constexpr int NUM_MAX_STAGES = Launcher::NUM_MAX_STAGES;
    static constexpr int NUM_MAX_WAVELETS = Launcher::NUM_MAX_WAVELETS;

    explicit Controller(Game& game);
    ~Controller() override;

    /// The nebula the launcher is in; 1 at every run start.
    int numCurrentNebula = 1;
    /// A run that starts at a later nebula passes the first challenge wave by.
    bool isPassThrough = false;
    /// The current status; the view's pause button reads it directly, everybody else through `getStatus`.
    int status = STATUS_MENU;
    /// The launcher's permission to launch.
    bool isActiveLaunch = false;
    /// The star was hit in the current wavelet.
    bool isHittedStar = false;
    /// The difficulty of the run.
    AI ai;

    /// Starts the launcher for a normal run in `camera`.
    void start(Camera& camera) override { launcher_.start(camera); }
    /// Runs the lesson that the profile names in `camera`; the lesson makes its own obstacles and the launcher
    /// stays still. A passed lesson leads to the next one, the fifth to the menu.
    void startHowToPlay(Camera& camera) override;
    /// Holds the launcher for the special move.
    void doZandrel() override { launcher_.doZandrel(); }
    void setActiveLaunch(bool isActive) override { isActiveLaunch = isActive; }
    int chooseJumpPos() override { return ai.chooseJumpPos(); }
    void resetWaveletStats() { isHittedStar = false; }
    /// Who makes the entities that the launcher asks for.
    void setSpawner(Spawner* spawner) {
        spawner_ = spawner;
        launcher_.setSpawner(spawner);
    }
    const Launcher& launcher() const { return launcher_; }

    /// True when `next` differs from the current status and may follow it.
    bool validateNextStatus(int next) const;
    /// Moves to `next`, starting its music, or refuses (false) and changes nothing. `force` skips only the check.
    bool setStatus(int next, bool force = false);
    int getStatus() const { return status; }
    /// Opens the overlay of `status` over the current scene, if that status may follow (or when forced). The
    /// overlay sets its own status when it has shown.
    bool showSceneOverlay(int status, std::any params = {}, bool force = false);

    /// Reads the wave table and makes a new saved-data object, replacing those of an earlier call. A wave table
    /// that is missing, is not JSON or holds a value out of place ends the program with one line that says where.
    void init();
    /// The saved data of the latest `init`; ask for it at the moment of use, since `init` replaces it.
    Persistence& getData() const { return *data_; }
    bool hasData() const { return data_ != nullptr; }
    const WaveTable& waves() const { return waves_; }
    /// The wave launcher, which starts runs and lessons in a view.
    RunDirector* director() { return this; }

    /// The music that entering `next` from `current` starts, 0 for none.
    static int entryMusic(int current, int next);

private:
    static constexpr int NUM_TUTORIAL_DONE_STAY = 2500;
    static constexpr int NUM_CHARGES_AFTER_TUTORIAL = 5;
    static constexpr int NUM_SHOTS_AFTER_TUTORIAL = 250;
    static constexpr Ms MENU_MUSIC_AFTER = 1700ms;

    void passLesson(Camera& camera, int lesson);

    Game& game_;
    WaveTable waves_;
    Launcher launcher_;
    Spawner* spawner_ = nullptr;
    HowToPlay howToPlay_{game_, spawner_};
    std::unique_ptr<Persistence> data_;
};

}  // namespace vorlan
