// The whole game without a window, on a simulated clock, worked through standard input.

#include "Drive.h"
#include "app/Settings.h"
#include "engine/devices/Resources.h"
#include "platform/audio/SilentAudio.h"
#include "platform/net/CurlHttp.h"
#include "platform/storage/SqliteStorage.h"
#include "platform/system/SystemCalendar.h"
#include "platform/text/MakeTextRasterizer.h"
#include "platform/window/OpenWindow.h"

#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <iostream>

namespace {

struct DriveOptions {
    vorlan::Settings settings;
    std::string size = "960x640";
    double clock = 1800000000;
    std::string locale = "en_US";
    std::filesystem::path resources;
};

int drive(const DriveOptions& options) {
    using namespace vorlan;
    const auto share = programFolder().parent_path() / "share" / "vorlan";
    if (!std::filesystem::is_directory(share / "languages")) {
        throw std::runtime_error(fmt::format("no resources in {}; build them with ./run", share.string()));
    }
    std::vector<std::filesystem::path> folders;
    if (!options.resources.empty()) folders.push_back(options.resources);
    folders.push_back(share);
    const Resources resources(folders);
    auto window = openWindow({.size = {options.settings.width, options.settings.height}, .headless = true});
    auto texts = makeTextRasterizer();
    SilentAudio audio;
    CurlHttp http(options.settings.rankingCa);
    SqliteStorage storage(options.settings.dataDir,
                          [](const std::string& line) { std::cerr << "vorlan-drive: " << line << '\n'; });
    SimulatedCalendar calendar(options.clock);
    ListingOutside outside;

    Drive* driver = nullptr;
    JukeboxObserver sounds{
        .sound =
            [&](SoundId id) {
                driver->note({{"sound", std::string(soundName(id))}});
            },
        .music =
            [&](std::optional<std::string_view> stream) {
                driver->note({{"music", stream ? nlohmann::ordered_json(std::string(*stream)) : nullptr}});
            },
    };
    GameApp app(
        {*window, *texts, audio, http, storage, outside, calendar, resources, Locale::parse(options.locale), sounds},
        options.settings);
    Drive commands(app, *window, calendar, app.http());
    driver = &commands;
    outside.note = [&](nlohmann::ordered_json event) { commands.note(std::move(event)); };
    app.engine().setReporter([&](const std::string& kind, const std::string& what) { commands.note({{kind, what}}); });
    app.start();
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "quit") break;
        std::cout << commands.command(line).dump() << std::endl;
    }
    app.finish();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("The whole game without a window, worked through standard input.", "vorlan-drive");
    DriveOptions options;
    vorlan::addSettings(cli, options.settings, false);
    cli.get_option("--data-dir")->required();
    cli.add_option("--size", options.size, "The screen in pixels")->capture_default_str()->type_name("WxH");
    cli.add_option("--clock", options.clock, "The calendar at start, in seconds; also the random seed")
        ->capture_default_str()
        ->type_name("SECONDS");
    cli.add_option("--locale", options.locale, "The device's language and country")
        ->capture_default_str()
        ->type_name("NAME");
    cli.add_option("--resources", options.resources, "Looked into first for every resource file")->type_name("DIR");
    try {
        cli.parse(argc, argv);
        vorlan::finishSettings(options.size, options.settings);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "vorlan-drive: " << error.what() << "; try --help\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "vorlan-drive: " << error.what() << '\n';
        return 2;
    }
    try {
        return drive(options);
    } catch (const std::exception& error) {
        std::cerr << "vorlan-drive: " << error.what() << '\n';
        return 1;
    }
}
