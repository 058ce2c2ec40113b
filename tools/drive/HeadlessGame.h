#pragma once

#include "Drive.h"
#include "app/GameApp.h"
#include "app/Settings.h"
#include "engine/devices/Resources.h"

#include <filesystem>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace vorlan {

class CurlHttp;
class SilentAudio;
class SqliteStorage;
class TextRasterizer;
class Window;

/// How the headless game is started: the game's own settings and what the drive adds to them.
struct DriveOptions {
    Settings settings;
    std::string size = "960x640";
    double clock = 1800000000;
    std::string locale = "en_US";
    std::filesystem::path resources;
};

/// The whole game on an off-screen window, silent audio and a simulated calendar, started and worked by one `Drive`.
/// The headless program holds one for its life; end-to-end tests hold one each.
class HeadlessGame {
public:
    /// Starts the game; a missing build of the resources or a window that cannot open is a runtime_error.
    explicit HeadlessGame(const DriveOptions& options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Drive& drive() { return *drive_; }
    GameApp& app() { return *app_; }

    /// Closes the game as a closed window does; the destructor does it if nobody has.
    void finish();

private:
    Resources resources_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<TextRasterizer> texts_;
    std::unique_ptr<SilentAudio> audio_;
    std::unique_ptr<CurlHttp> http_;
    std::unique_ptr<SqliteStorage> storage_;
    SimulatedCalendar calendar_;
    ListingOutside outside_;
    std::unique_ptr<GameApp> app_;
    std::unique_ptr<Drive> drive_;
    bool isFinished_ = false;
};

/// The headless game's flags: every setting of the game, and the drive's own.
void addDriveOptions(CLI::App& cli, DriveOptions& options);

/// Completes what the command line gave: the window's size, and the caches kept in the data folder, so that
/// everything of the headless game lives there. A bad size is an invalid_argument.
void finishDriveOptions(DriveOptions& options);

/// The built resources beside the programs, looked into after `extra` if that is given.
Resources driveResources(const std::filesystem::path& extra);

}  // namespace vorlan
