#pragma once

#include "vorlan/business/Status.h"

#include <any>
#include <memory>

#include <nlohmann/json.hpp>

namespace vorlan {

class Game;
class Group;
class Persistence;
class RunDirector;

/// The game director: it holds the game status, decides which status may follow which, starts the music of a
/// status and opens the overlay of a status. The wave launcher, the tutorial driver and the mission checks are its
/// other duties. One lives as long as the game.
class Controller {
public:
    static constexpr int NUM_MAX_STAGES = 4;
    static constexpr int NUM_MAX_WAVELETS = 3;

    explicit Controller(Game& game);
    ~Controller();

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

    /// True when `next` differs from the current status and may follow it.
    bool validateNextStatus(int next) const;
    /// Moves to `next`, starting its music, or refuses (false) and changes nothing. `force` skips only the check.
    bool setStatus(int next, bool force = false);
    int getStatus() const { return status; }
    /// Opens the overlay of `status` over the current scene, if that status may follow (or when forced). The
    /// overlay sets its own status when it has shown.
    bool showSceneOverlay(int status, std::any params = {}, bool force = false);

    /// Reads the wave table and makes a new saved-data object, replacing those of an earlier call. A wave table
    /// that is missing or is not JSON ends the program with one line that says so.
    void init();
    /// The saved data of the latest `init`; ask for it at the moment of use, since `init` replaces it.
    Persistence& getData() const { return *data_; }
    bool hasData() const { return data_ != nullptr; }
    const nlohmann::json& waveTable() const { return waveTable_; }
    /// The wave launcher, which starts runs and lessons in a view.
    RunDirector* director() const { return director_; }

    /// The music that entering `next` from `current` starts, 0 for none.
    static int entryMusic(int current, int next);

private:
    Game& game_;
    nlohmann::json waveTable_;
    /// The invisible object on which the launcher's game-time waits run.
    Group* launchTimer_ = nullptr;
    std::unique_ptr<Persistence> data_;
    RunDirector* director_ = nullptr;
};

}  // namespace vorlan
