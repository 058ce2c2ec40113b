#pragma once

#include "TestPlayer.h"
#include "app/GameApp.h"
#include "engine/devices/Calendar.h"
#include "engine/devices/Outside.h"
#include "engine/devices/Resources.h"
#include "engine/display/TextRasterizer.h"
#include "platform/audio/SilentAudio.h"
#include "platform/net/CurlHttp.h"
#include "platform/storage/SqliteStorage.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace vorlan {

class ViewPort;
class Window;

/// What one frame cost, in milliseconds of the wall clock.
struct FrameCost {
    /// Stepping, drawing and showing, up to the moment the driver has finished the picture.
    double total = 0;
    /// The game's own part before the driver: stepping the game and walking the display tree into quads.
    double ours = 0;
    /// How often the frame's pixels were filled, all quads together: 1 is the screen once.
    double overdraw = 0;
    int quads = 0;
};

/// The whole game as a player has it, on a real window with real texts, saved data and the built-in ranking, but
/// silent and stepped at exactly 60 frames a second as fast as the machine goes, each frame timed. A test player
/// plays the runs; between them the bench presses the buttons a player would. Lives as long as one measurement.
class TimedGame {
public:
    TimedGame(Window& window, const std::filesystem::path& share, const std::filesystem::path& dataDir);
    ~TimedGame();
    TimedGame(const TimedGame&) = delete;
    TimedGame& operator=(const TimedGame&) = delete;

    /// One frame: the test player looks and moves when a run is on, then the game steps, draws and shows.
    FrameCost frame();

    /// Presses the button of that id if one shows; says whether it did.
    bool press(std::string_view id);
    /// A tap at a point of the play area.
    void tap(Point at);
    void key(std::string_view name);

    /// The gameplay view while the play scene holds one.
    ViewPort* view();
    /// Whether the player is in a run: the view plays and no overlay covers it.
    bool isPlaying();
    std::string overlayName() const;
    std::string sceneName() const;

    Engine& engine() { return app_->engine(); }
    Game& game() { return app_->game(); }
    void setSkill(const PlayerSkill& skill) { skill_ = skill; }

private:
    /// The calendar moves with the frames, so a run plays the same however fast the machine draws.
    class FrameCalendar final : public Calendar {
    public:
        std::int64_t now() const override { return static_cast<std::int64_t>(seconds_); }
        void advance(double ms) { seconds_ += ms / 1000; }

    private:
        double seconds_ = 1'800'000'000;
    };

    class QuietOutside final : public Outside {
    public:
        bool openUrl(const std::string&) override { return false; }
        void share(const std::filesystem::path&, const std::string&) override {}
        void rate(const std::string&) override {}
    };

    Window& window_;
    Resources resources_;
    std::unique_ptr<TextRasterizer> texts_;
    SilentAudio audio_;
    CurlHttp http_;
    SqliteStorage storage_;
    FrameCalendar calendar_;
    QuietOutside outside_;
    std::unique_ptr<GameApp> app_;
    PlayerSkill skill_;
    std::unique_ptr<TestPlayer> player_;
    const ViewPort* playerView_ = nullptr;
    std::uint32_t runs_ = 0;
};

}  // namespace vorlan
