/*
 * Puts a whole game together without a visible window or sound and gives its control to one
 * `Drive`. `addDriveOptions` declares the flags, `finishDriveOptions` completes them after
 * parsing, and the constructor then relies on the result. It builds the devices, the app and the
 * drive in that order, leads the callbacks into `Drive::note` and starts the game last.
 */
#include "HeadlessGame.h"

#include "platform/audio/SilentAudio.h"
#include "platform/net/CurlHttp.h"
#include "platform/storage/SqliteStorage.h"
#include "platform/system/SystemCalendar.h"
#include "platform/text/MakeTextRasterizer.h"
#include "platform/window/OpenWindow.h"

#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>

#include <iostream>
#include <stdexcept>

namespace vorlan {

Resources driveResources(const std::filesystem::path& extra) {
    // With a program folder of /opt/v/bin this is /opt/v/share/vorlan.
    const auto share = programFolder().parent_path() / "share" / "vorlan";
    if (!std::filesystem::is_directory(share / "languages")) {
        throw std::runtime_error(fmt::format("no resources in {}; build them with ./run", share.string()));
    }
    std::vector<std::filesystem::path> folders;
    if (!extra.empty()) folders.push_back(extra);
    folders.push_back(share);
    return Resources(folders);
}

void addDriveOptions(CLI::App& cli, DriveOptions& options) {
    addSettings(cli, options.settings, false);
    // Must follow `addSettings`, which declares the option: CLI11 throws for a name it does not
    // know.
    cli.get_option("--data-dir")->required();
    cli.add_option("--size", options.size, "The screen in pixels")->capture_default_str()->type_name("WxH");
    cli.add_option("--clock", options.clock, "The calendar at start, in seconds; also the random seed")
        ->capture_default_str()
        ->type_name("SECONDS");
    cli.add_option("--locale", options.locale, "The device's language and country")
        ->capture_default_str()
        ->type_name("NAME");
    cli.add_option("--resources", options.resources, "Looked into first for every resource file")->type_name("DIR");
}

void finishDriveOptions(DriveOptions& options) {
    // Replaces whatever the settings held: a data folder of /tmp/g puts the caches in
    // /tmp/g/caches.
    options.settings.cacheDir = options.settings.dataDir / "caches";
    finishSettings(options.size, options.settings);
}

HeadlessGame::HeadlessGame(const DriveOptions& options)
    : resources_(driveResources(options.resources)),
      window_(openWindow({.size = {options.settings.width, options.settings.height}, .headless = true})),
      texts_(makeTextRasterizer()),
      audio_(std::make_unique<SilentAudio>()),
      http_(std::make_unique<CurlHttp>(options.settings.rankingCa)),
      storage_(std::make_unique<SqliteStorage>(
          options.settings.dataDir, [](const std::string& line) { std::cerr << "vorlan-drive: " << line << '\n'; })),
      calendar_(options.clock) {
    JukeboxObserver sounds{
        .sound =
            [this](SoundId id) {
                // `drive_` is followed at the time of the call and is null until the drive is made
                // below, so no sound may be reported before that.
                drive_->note({{"sound", std::string(soundName(id))}});
            },
        .music =
            [this](std::optional<std::string_view> stream) {
                drive_->note({{"music", stream ? nlohmann::ordered_json(std::string(*stream)) : nullptr}});
            },
    };
    app_ = std::make_unique<GameApp>(AppDevices{*window_, *texts_, *audio_, *http_, *storage_, outside_, calendar_,
                                                resources_, Locale::parse(options.locale), sounds, desktopModel()},
                                     options.settings);
    drive_ = std::make_unique<Drive>(*app_, *window_, calendar_, app_->http());
    outside_.note = [this](nlohmann::ordered_json event) { drive_->note(std::move(event)); };
    app_->engine().setReporter([this](const std::string& kind, const std::string& what) {
        drive_->note({{kind, what}});
    });
    // Comes last, so that whatever the start plays or reports finds the drive and the callbacks in
    // place.
    app_->start();
}

HeadlessGame::~HeadlessGame() {
    // Must run before the members go: `drive_`, declared after the app, is destroyed before it,
    // and a closing app may still report to it.
    finish();
}

void HeadlessGame::finish() {
    if (isFinished_) return;
    // Set before the app closes, so that a second call, such as the destructor's, does nothing.
    isFinished_ = true;
    app_->finish();
}

}  // namespace vorlan
