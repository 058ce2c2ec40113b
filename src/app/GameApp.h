#pragma once

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/data/Boxes.h"
#include "engine/devices/DeviceModel.h"
#include "engine/devices/Http.h"
#include "engine/devices/Locale.h"
#include "platform/ads/CardAds.h"
#include "vorlan/business/Game.h"
#include "vorlan/entities/EntitySpawner.h"

#include <memory>

namespace vorlan {

class Calendar;
class Outside;
class Resources;
class Storage;
class TextRasterizer;
class Window;

/// What the application runs on: the desktop's devices, or the headless game's.
struct AppDevices {
    Window& window;
    TextRasterizer& texts;
    AudioDevice& audio;
    Http& http;
    Storage& storage;
    Outside& outside;
    const Calendar& calendar;
    const Resources& resources;
    Locale locale;
    JukeboxObserver sounds;
    DeviceModel model;
};

/// The one place that wires the game together: the engine on its devices, the game's services and every scene,
/// started as the game starts. The desktop and the headless game both drive one; it lives as long as they run.
class GameApp {
public:
    /// The built-in ranking's file in the data folder.
    static constexpr std::string_view RANKING_FILE = "ranking.db";

    GameApp(const AppDevices& devices, const Settings& settings);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// Runs the start-up script: the first scene and the application's listeners.
    void start();
    /// One frame of `elapsedMs`; the window's pending input is delivered first.
    void frame(double elapsedMs);
    void draw();
    /// Commits what is waiting to be saved, as before the program ends.
    void finish();

    /// True once the window was closed or the game quit itself.
    bool hasExited() const { return hasExited_; }

    Engine& engine() { return engine_; }
    Game& game() { return *game_; }
    Boxes& boxes() { return boxes_; }
    /// The network the game posts on: the devices' own, or in front of it the built-in ranking.
    Http& http() { return builtInRanking_ ? *builtInRanking_ : devices_.http; }

private:
    AppDevices devices_;
    std::unique_ptr<Http> builtInRanking_;
    Engine engine_;
    Boxes boxes_;
    CardAds ads_;
    std::unique_ptr<Game> game_;
    EntitySpawner spawner_;
    Lifetime lifetime_;
    std::vector<InputEvent> events_;
    bool hasExited_ = false;
};

}  // namespace vorlan
