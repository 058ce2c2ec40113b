// The game on the desktop: a window, the machine's clocks, its loudspeaker and the network.

#include "app/GameApp.h"
#include "app/Settings.h"
#include "engine/devices/Resources.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/net/CurlHttp.h"
#include "platform/storage/SqliteStorage.h"
#include "platform/system/DesktopOutside.h"
#include "platform/system/LargeBuffers.h"
#include "platform/system/SystemCalendar.h"
#include "platform/text/MakeTextRasterizer.h"
#include "platform/window/OpenWindow.h"

#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <chrono>
#include <future>
#include <iostream>
#include <sstream>

namespace {

// Failures here surface as exceptions, which main turns into exit code 1. The app is built last
// because it is handed the window, storage and devices above it; locals go in reverse order, so it
// is also destroyed first, while those still exist.
int play(const vorlan::Settings& settings) {
    using namespace vorlan;
    // A program folder of /usr/bin gives /usr/share/vorlan.
    const auto share = programFolder().parent_path() / "share" / "vorlan";
    if (!std::filesystem::is_directory(share / "languages")) {
        throw std::runtime_error(
            fmt::format("no resources in {}; build them with ./run or install the game again", share.string()));
    }
    const Resources resources({share});
    // The type and the loudspeaker need nothing of the window and take a while to open: they open beside it. What
    // the loudspeaker has to say waits for the window, so that a game without one says only that.
    auto textsAhead = std::async(std::launch::async, makeTextRasterizer);
    // Declared before the task that writes to it. If openWindow throws, the future's destructor
    // waits for that task to end, and the stream must still exist then.
    std::ostringstream audioLog;
    auto audioAhead = std::async(std::launch::async, [&audioLog] { return OpenAlAudio::open(audioLog); });
    auto window = openWindow({.size = {settings.width, settings.height},
                              .fullscreen = settings.fullscreen,
                              .iconPng = share / "images" / "icon.png"});
    // An exception thrown inside either task comes out of its get(), here on the main thread. The
    // audio log is read only after the second get(), as the other thread may write to it until
    // then.
    auto texts = textsAhead.get();
    auto audio = audioAhead.get();
    std::cerr << audioLog.str();
    CurlHttp http(settings.rankingCa);
    SqliteStorage storage(settings.dataDir, [](const std::string& line) { std::cerr << "vorlan: " << line << '\n'; });
    const SystemCalendar calendar;
    DesktopOutside outside;

    GameApp app({*window,
                 *texts,
                 *audio,
                 http,
                 storage,
                 outside,
                 calendar,
                 resources,
                 localeFromEnvironment(),
                 {},
                 desktopModel()},
                settings);
    app.start();
    // Taken after start(), so the time spent starting is not counted into the first frame.
    auto last = std::chrono::steady_clock::now();
    bool drawnSinceSuspend = false;
    while (!app.hasExited()) {
        if (app.engine().isSuspended()) {
            // One more frame shows the pause; then nothing runs until the window comes back.
            if (!drawnSinceSuspend) app.draw();
            drawnSinceSuspend = true;
            // Waking up does not mean the game has resumed: the loop still runs app.frame below,
            // then looks at the suspended state again.
            window->waitForInput();
            // Drops the time spent waiting. After a pause of ten minutes the next frame gets next
            // to nothing instead of 600,000 ms.
            last = std::chrono::steady_clock::now();
        } else {
            drawnSinceSuspend = false;
        }
        // Read once, before the frame, so the work, drawing and waiting of this round all count
        // into the next round's elapsed time.
        const auto now = std::chrono::steady_clock::now();
        app.frame(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        // Asked again because the frame itself may have suspended the game; the branch above then
        // draws the one pause frame.
        if (!app.engine().isSuspended()) {
            app.draw();
            window->waitForFrame(app.engine().framesPerSecond());
        }
    }
    app.finish();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    vorlan::keepLargeBuffersOffTheHeap();
    CLI::App cli("Vorlan: defend a star against stones, ice, meteors and spaceships.", "vorlan");
    vorlan::Settings settings;
    std::string size;
    vorlan::addSettings(cli, settings, true);
    cli.add_option("--size", size, "The window, in points: WIDTHxHEIGHT, from 4:3 to 20:9")->type_name("WxH");
    cli.set_version_flag("--version", "vorlan 1.41");
    try {
        // Parsing fills settings and size, so finishSettings can only follow it.
        cli.parse(argc, argv);
        vorlan::finishSettings(size, settings);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return cli.exit(version);
    } catch (const CLI::ParseError& error) {
        std::cerr << "vorlan: " << error.what() << "; try --help\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "vorlan: " << error.what() << '\n';
        return 2;
    }
    try {
        return play(settings);
    } catch (const std::exception& error) {
        std::cerr << "vorlan: " << error.what() << '\n';
        return 1;
    }
}
