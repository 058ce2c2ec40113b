#pragma once

#include "engine/core/Lifetime.h"
#include "lib/Random.h"
#include "lib/Trt.h"
#include "vorlan/business/Jukebox.h"
#include "vorlan/business/Constants.h"
#include "vorlan/business/Controller.h"
#include "vorlan/business/Util.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vorlan {

class AudioDevice;
class Calendar;
class Engine;
class Http;

/// What the game is given from outside: its engine and the devices that the engine does not hold.
struct GameDevices {
    Engine& engine;
    const Calendar& calendar;
    AudioDevice& audio;
    Http& http;
    /// Hears what the game plays, as the headless game does to list it.
    JukeboxObserver sounds;
};

/// The settings that the game's own code reads.
struct GameSettings {
    std::string adKey;
    std::string scorePass;
    std::string cashPass;
};

/// One game: the services every screen reaches, the hooks through which scenes and services meet, and the random
/// generator. The application makes one and keeps it for as long as it runs; a test may make several.
class Game {
public:
    Game(const GameDevices& devices, GameSettings settings);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine& engine;
    const Calendar& calendar;
    AudioDevice& audio;
    Http& http;
    const GameSettings settings;

    /// What lives as long as the game: its own listeners and timers.
    Lifetime lifetime;
    Random random;
    Trt trt;
    Constants constants;
    Jukebox jukebox;
    Controller controller{*this};
    Util util{*this};

    /// The back action of the scene or overlay on top, run when the back key is released; empty for none.
    std::function<void()> globals_bntBackRelease;
    /// When the application was suspended during a run, in the calendar's seconds.
    std::optional<std::int64_t> TIME_PAUSED;

    /// Starts the music of `musicId` if music is on.
    void playMusic(int musicId) { jukebox.dispatchEvent({JukeboxEvent::Name::PLAY_MUSIC, musicId}); }
    void playSound(SoundId sound) { jukebox.dispatchEvent({JukeboxEvent::Name::PLAY_SOUND, sound}); }
};

}  // namespace vorlan
