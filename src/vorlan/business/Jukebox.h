#pragma once

#include "engine/core/Lifetime.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Resources.h"
#include "engine/time/Timers.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

namespace vorlan {

/// Every sound effect of the game. Its name in `TBL_SOUND_NAMES` is also its file's.
enum class SoundId : std::uint8_t {
    ACHIEVEMENT,
    ALERT,
    BUTTON,
    COINS,
    COMBO,
    COUNTDOWN,
    CHALLENGE_EXPLODED,
    CHALLENGE_EXPLODING,
    CHALLENGE_WIN,
    BONUS_COLLECTED,
    BONUS_OBSTACLE,
    FLAME,
    FROZEN,
    GAMEOVER,
    ICE,
    ICE_BIG,
    JUMP,
    METEORY,
    NEGATION,
    OK,
    VORLAN,
    VORLAN_EXPLOSIONS,
    POWERUP,
    STAR_COLLISION_1,
    STAR_COLLISION_2,
    STAR_COLLISION_3,
    STAR_EXPLOSION,
    RECORD,
    RECORD_COMBO_BONUS,
    RECORD_SCORE,
    RECORD_SCORE_BONUS,
    RECORD_TIME_BONUS,
    REFLECT,
    SHIELD,
    SHOOW,
    SPACESHIP_EXPLOSION,
    SPACESHIP_SHOT,
    SPACESHIP_HIT,
    STAGE,
    STONE,
    STONE_BIG,
    UNFROZEN,
    UNLOCKED,
    UNTOUCHABLE,
    VORTEX,
    YES,
    WOOSH,
};

constexpr std::array<std::string_view, 47> TBL_SOUND_NAMES{
    "achievement",
    "alert",
    "button",
    "coins",
    "combo",
    "countdown",
    "challengeExploded",
    "challengeExploding",
    "challengeWin",
    "bonusCollected",
    "bonusObstacle",
    "flame",
    "frozen",
    "gameover",
    "ice",
    "iceBig",
    "jump",
    "meteory",
    "negation",
    "ok",
    "vorlan",
    "vorlanExplosions",
    "powerup",
    "starCollision1",
    "starCollision2",
    "starCollision3",
    "starExplosion",
    "record",
    "recordComboBonus",
    "recordScore",
    "recordScoreBonus",
    "recordTimeBonus",
    "reflect",
    "shield",
    "shoow",
    "spaceshipExplosion",
    "spaceshipShot",
    "spaceshipHit",
    "stage",
    "stone",
    "stoneBig",
    "unfrozen",
    "unlocked",
    "untouchable",
    "vortex",
    "yes",
    "woosh",
};

constexpr std::string_view soundName(SoundId id) {
    return TBL_SOUND_NAMES[static_cast<std::size_t>(id)];
}

/// A music is a place in the stream list, and 0 is none. The director plays its status + 1, so the places that no
/// status sounds in hold no stream, and the continue offer plays the results' file as a stream of its own.
constexpr int MUSIC_NONE = 0;
constexpr int MUSIC_MENU = 1;
constexpr int MUSIC_GAMEPLAY = 2;
constexpr int MUSIC_RESULTS = 4;
constexpr int MUSIC_CHALLENGE = 5;
constexpr int MUSIC_BONUS = 6;
constexpr int MUSIC_CONTINUE = 11;

/// The file of each place in the stream list, empty where there is none.
constexpr std::array<std::string_view, 13> TBL_MUSIC_STREAMS{
    "", "musicMenu", "musicGameplay", "", "musicResults", "musicChallenge", "musicBonus", "", "",
    "", "",          "musicResults",  "",
};

/// What a screen asks of the Jukebox. `id` is a `SoundId` for PLAY_SOUND, a music for PLAY_MUSIC, and none for the
/// rest.
struct JukeboxEvent {
    enum class Name : std::uint8_t {
        PLAY_SOUND,
        STOP_SOUND,
        PLAY_SOUND_COINS,
        STOP_SOUND_COINS,
        PLAY_MUSIC,
        STOP_MUSIC
    };

    Name name;
    std::variant<std::monostate, SoundId, int> id;
};

/// Calls `tick` every `period` of wall-clock time, also while game time stands still, until `tick` returns false.
/// The first call comes one period after this one. The engine's timers give one to the Jukebox.
using RepeatingTimer = std::function<void(std::chrono::milliseconds period, std::function<bool()> tick)>;

/// The repeating timer of the engine's wall-clock `timers`, whose timers end with `owner` at the latest. Both must
/// outlive what is returned.
RepeatingTimer repeatingTimer(Timers& timers, const Lifetime& owner);

/// Hears what the Jukebox plays, as the headless game does to list it. Either may be left empty.
struct JukeboxObserver {
    std::function<void(SoundId)> sound;
    /// The stream that now plays for the music, or nothing once the music has stopped.
    std::function<void(std::optional<std::string_view> stream)> music;
};

/// Plays every effect and every music of the game; screens send it events and never touch the sound device. Effects
/// and music are switched on and off apart, start off, and while off their events are dropped without a trace. It
/// reads no saved data, and an effect's file is read when effects are switched on, never when it plays. One lives as
/// long as the game; its coin loop and music retries end with it.
class Jukebox {
public:
    static constexpr std::chrono::milliseconds COIN_PERIOD{60};
    static constexpr std::chrono::milliseconds MUSIC_RETRY_PERIOD{100};
    /// How often a music that the device will not start is asked for, the first time included.
    static constexpr int MUSIC_ATTEMPTS = 3;

    Jukebox(AudioDevice& device, const Resources& resources, RepeatingTimer every, JukeboxObserver observer = {});
    Jukebox(const Jukebox&) = delete;
    Jukebox& operator=(const Jukebox&) = delete;

    void dispatchEvent(const JukeboxEvent& event);

    /// On loads every effect afresh; off stops the effects that play and the coin loop, and lets the effects go.
    void activateSounds(bool isOn);
    /// On loads every stream afresh and plays nothing until the next PLAY_MUSIC; off silences the music at once.
    void activateMusics(bool isOn);
    /// The pitch of the music, 1 as it was made.
    void setPitch(double pitch);
    double pitch() const { return pitch_; }

    /// The music asked for last, MUSIC_NONE once stopped; it counts even when its stream could not be started.
    int currentMusic() const { return currentMusic_; }

private:
    void playSound(SoundId id);
    void startCoinLoop();
    void playMusic(int id);
    void startMusic(int id);
    bool tryMusic(int id);
    void stopMusic();
    void openStreams();

    AudioDevice& device_;
    const Resources& resources_;
    RepeatingTimer every_;
    JukeboxObserver observer_;

    bool isSoundOn_ = false;
    bool isMusicOn_ = false;
    double pitch_ = 1;
    std::array<SoundRef, TBL_SOUND_NAMES.size()> effects_;
    std::array<SoundRef, TBL_MUSIC_STREAMS.size()> streams_;
    int currentMusic_ = MUSIC_NONE;
    bool hasPlayback_ = false;
    /// Each coin loop and each series of music retries holds a token that its ticks watch; dropping the token ends
    /// them, so a loop stopped and started again within one period is still one loop.
    std::shared_ptr<const int> coinLoop_;
    std::shared_ptr<const int> musicRetries_;
};

}  // namespace vorlan
