#pragma once

#include "TestPlayer.h"

#include "engine/Engine.h"
#include "engine/data/Boxes.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Calendar.h"
#include "engine/devices/Http.h"
#include "engine/devices/Outside.h"
#include "engine/devices/Resources.h"
#include "engine/devices/Storage.h"
#include "engine/display/TextRasterizer.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/OverlayHost.h"
#include "vorlan/entities/EntitySpawner.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vorlan {

class Scene;
class ViewPort;

/// What one run came to.
struct RunOutcome {
    double seconds = 0;
    std::int64_t score = 0;
    /// The last nebula reached: the boss that opens it was beaten.
    int nebula = 1;
    int group = 1;
    bool isOver = false;
    /// The overlays the run asked for, by name, and how often.
    std::map<std::string, int> overlays;
    int bossesBeaten = 0;
    int bossesLost = 0;
    /// Bonus waves played, and the obstacles tapped in them.
    int bonusWaves = 0;
    int bonusHits = 0;
    /// What the run counted of each mission's statistic.
    std::map<std::string, std::int64_t> stats;
};

/// One game with no window, no sound and no network, on a clock stepped as fast as it goes, holding the gameplay
/// view of a normal run, the real launcher and one test player. The boss fight and the bonus wave are the game's
/// own and are played on screen by the wave players with the same skill, and a touched planet's scene plays out
/// with its penalty and strike; the other overlays are noted and closed again at once, so the run goes on through
/// them. Each run has a view of its own, gone when the run ends; the game lives as long as this, so runs played one
/// after the other are those of one player.
class PlayField final : public OverlayHost {
public:
    /// An `isEquipped` player has unlocked the four power-ups at their first level and holds two special moves, as
    /// after a dozen missions; otherwise the player is new to the store.
    PlayField(const std::filesystem::path& share, const std::filesystem::path& scratch, std::uint32_t seed,
              bool isEquipped = false);
    ~PlayField() override;

    /// One run from the start to its game over, or until `maxSeconds` of play; `afterFrame` runs after every frame.
    /// Its end is counted as the play scene counts it, into the statistics of every mission there is.
    RunOutcome play(const PlayerSkill& skill, double maxSeconds, const std::function<void()>& afterFrame = {});

    /// The special waves are closed at once and taken as won, as for measuring the normal waves alone.
    void setWavesTakenAsWon(bool isTaken) { isWaveTakenAsWon_ = isTaken; }

    Engine& engine() { return engine_; }
    Game& game() { return *game_; }

    void overlayBegan(bool noDim) override;
    void overlayEnded(bool noDim) override;
    void doCountDown() override {}
    void gameOver() override { isOver_ = true; }
    void reloadLesson() override {}

private:
    /// Closes an overlay at once; a special wave is taken as won. Whether it was a boss fight.
    bool closeAsWon(Scene& overlay);

    struct Devices;
    std::unique_ptr<Devices> devices_;
    Resources resources_;
    Engine engine_;
    Boxes boxes_;
    std::unique_ptr<Game> game_;
    EntitySpawner spawner_;
    ViewPort* view_ = nullptr;
    std::uint32_t seed_;
    int runs_ = 0;
    bool isOver_ = false;
    bool isWaveTakenAsWon_ = false;
};

}  // namespace vorlan
