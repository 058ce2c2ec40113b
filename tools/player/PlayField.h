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

class ViewPort;

/// What one run came to.
struct RunOutcome {
    double seconds = 0;
    std::int64_t score = 0;
    int nebula = 1;
    int group = 1;
    bool isOver = false;
    /// The overlays the run asked for, by name, and how often.
    std::map<std::string, int> overlays;
    /// What the run counted of each mission's statistic.
    std::map<std::string, std::int64_t> stats;
};

/// One game with no window, no sound and no network, on a clock stepped as fast as it goes, holding the gameplay
/// view of a normal run, the real launcher and one test player. Overlays are noted and closed again at once, so the
/// run goes on through them. Each run has a view of its own, gone when the run ends; the game lives as long as this,
/// so runs played one after the other are those of one player.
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

    Engine& engine() { return engine_; }
    Game& game() { return *game_; }

    void overlayBegan(bool) override {}
    void overlayEnded(bool) override {}
    void doCountDown() override {}
    void gameOver() override { isOver_ = true; }
    void reloadLesson() override {}

private:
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
};

}  // namespace vorlan
