// Measures the game as a player meets it: how soon it shows, how much memory it holds, how long its frames take,
// what it costs while away, and how fast our renderer draws the common sprite workload. These are benchmarks, not
// tests: run them on a quiet machine, under an X server with software GL, and read the ratios within one run.

#include "Child.h"
#include "SpriteField.h"
#include "TimedGame.h"

#include "engine/devices/Resources.h"
#include "engine/display/Canvas.h"
#include "platform/system/LargeBuffers.h"
#include "platform/window/OpenWindow.h"
#include "vorlan/business/AI.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/cameras/Freeze.h"
#include "vorlan/controller/cameras/LowHealthAlert.h"
#include "vorlan/controller/cameras/MultiplierRing.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/entities/PowerupKind.h"
#include "vorlan/entities/Star.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace vorlan;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr WindowSize SCREEN{960, 640};
/// Frames of the sprite workload before and while it is timed, as every program that runs it.
constexpr int SPRITE_WARMUP = 30;
constexpr int SPRITE_FRAMES = 300;
/// Starts of each program; the median is told, so one slow start does not decide.
constexpr int STARTS = 7;
/// A beginner's runs last about forty seconds, and every one ends in the continue offer and the results.
constexpr PlayerSkill BEGINNER{800, 0.7, 14};
constexpr PlayerSkill GOOD{250, 1.2, 6};
/// The busy frame is held this long once everything is on.
constexpr int BUSY_WARMUP_FRAMES = 120;
constexpr int BUSY_FRAMES = 1800;
/// Health kept under the low-health limit, high enough that no single hit ends the run.
constexpr double ALERT_HEALTH = 22;
/// A run that has not reached its results by then is left, so a measurement always ends.
constexpr int MAX_RUN_FRAMES = 60 * 60 * 15;
constexpr int SMOKE_RUN_FRAMES = 120;
/// The results are watched this long before the player taps on, and count to the run.
constexpr int RESULTS_FRAMES = 60 * 5;
/// The most frames the way to the menu or into a run may take.
constexpr int MENU_FRAMES = 60 * 60;

struct Paths {
    fs::path bin;
    fs::path share;
    fs::path scratch;
};

struct Options {
    int runs = 3;
    double runSeconds = 60;
    int sprites = 1000;
    double seconds = 4;
    bool isSmoke = false;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(std::clamp(share * double(values.size()) - 1, 0.0, double(values.size() - 1)));
    return values[at];
}

/// A line from /proc/self/status, in megabytes: "VmHWM" is the peak since the last reset, "VmRSS" what is held now.
double memoryMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

/// Starts the peak anew, so that each run's own can be read.
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void say(const std::string& line) {
    std::cout << line << std::endl;
}

// --- the sprite workload --------------------------------------------------------------------------------------

double spriteMsPerFrame(const Paths& paths, int count, double seconds) {
    auto window = openWindow({.size = SCREEN, .title = "Vorlan sprites"});
    SpriteField field(*window, count, paths.scratch / "sprites");
    const auto timed = [&](int limit, double limitSeconds) {
        const auto start = Clock::now();
        int frames = 0;
        do field.frame();
        while (++frames < limit && msSince(start) < limitSeconds * 1000);
        glFinish();
        return msSince(start) / frames;
    };
    timed(SPRITE_WARMUP, seconds / 5);
    return timed(SPRITE_FRAMES, seconds);
}

// --- start to the first frame -----------------------------------------------------------------------------------

struct Start {
    double ms = 0;
    double peakMb = 0;
};

Start timeFirstFrame(const Paths& paths, const std::vector<std::string>& command, const fs::path& home) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe to time a start");
    const auto start = Clock::now();
    Child child(command,
                {{"LD_PRELOAD", (paths.bin / "libvorlan-first-frame.so").string()},
                 {"VORLAN_BENCH_FD", std::to_string(ends[1])},
                 {"XDG_CONFIG_HOME", (home / "config").string()},
                 {"XDG_DATA_HOME", (home / "data").string()},
                 {"XDG_CACHE_HOME", (home / "cache").string()}},
                {ends[1]});
    close(ends[1]);
    std::string reply;
    char buffer[64];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) reply.append(buffer, std::size_t(got));
    close(ends[0]);
    const double peak = child.wait();
    if (reply.empty()) throw std::runtime_error(command.front() + ": ended before it showed a frame");
    const auto shownNs = std::stoll(reply);
    const auto startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    return {double(shownNs - startNs) / 1e6, peak};
}

void measureStart(const Paths& paths, const Options& options) {
    const int starts = options.isSmoke ? 1 : STARTS;
    std::vector<double> game;
    std::vector<double> empty;
    double emptyPeak = 0;
    const fs::path home = paths.scratch / "start";
    fs::create_directories(home / "data");
    const std::vector<std::string> gameCommand{(paths.bin / "vorlan").string(), "--data-dir", (home / "game").string(),
                                               "--size", "960x640"};
    const std::vector<std::string> emptyCommand{(paths.bin / "vorlan-empty-window").string()};
    // The first of each fills the file cache; it is not counted.
    timeFirstFrame(paths, gameCommand, home);
    timeFirstFrame(paths, emptyCommand, home);
    for (int i = 0; i < starts; ++i) {
        game.push_back(timeFirstFrame(paths, gameCommand, home).ms);
        const Start bare = timeFirstFrame(paths, emptyCommand, home);
        empty.push_back(bare.ms);
        emptyPeak = std::max(emptyPeak, bare.peakMb);
    }
    say(
        fmt::format("start to first frame: {:.0f} ms; an empty SDL and GL window {:.0f} ms; ratio {:.2f} "
                    "(target at most 1.5; median of {})",
                    median(game), median(empty), median(game) / median(empty), starts));
    say(fmt::format("memory of an empty SDL and GL window at its first frame: {:.0f} MB", emptyPeak));
}

// --- runs: memory and the longest frame -----------------------------------------------------------------------

/// Makes a returning player in `dataDir` through the headless game, as a player would: a name, and the lessons done.
void makeReturningPlayer(const Paths& paths, const fs::path& dataDir) {
    const fs::path script = dataDir.parent_path() / "returning.txt";
    std::ofstream(script)
        << "wait 1000\ntype Bench\nkey enter\nwait 3000\nbox profile nCurrentHowToPlayID 6\nkey back\n"
           "wait 2000\nquit\n";
    const std::string command = fmt::format("'{}' --data-dir '{}' < '{}' > /dev/null",
                                            (paths.bin / "vorlan-drive").string(), dataDir.string(), script.string());
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("vorlan-drive could not make a returning player; build it first");
}

/// Goes from wherever the game stands toward the next run, as a player taps through: the play button, no to the
/// continue offer, and from the results to the missions and back to the menu. A tap every half second, as the
/// screens need a moment to come in.
void tapOn(TimedGame& game, std::uint64_t frame) {
    if (frame % 30 != 0) return;
    const std::string overlay = game.overlayName();
    const Group& above = game.engine().systemLayer();
    bool isCardShown = false;
    for (std::size_t i = 0; i < above.numChildren(); ++i) isCardShown = isCardShown || above.child(i).isVisible;
    if (isCardShown) {
        // The advertising card between runs closes on a tap anywhere.
        game.tap(game.engine().stage().visibleArea().centre());
    } else if (overlay == scene::CONTINUE) {
        game.press("continueNo");
    } else if (overlay == scene::ASSIST) {
        game.press("assistPlay");
    } else if (overlay == scene::GAME_PLAY_RESULTS) {
        game.press("missions");
    } else if (game.sceneName() == scene::ACHIEVEMENT || game.sceneName() == scene::RATE_IT) {
        game.key("back");
    } else if (game.game().controller.getStatus() == STATUS_MENU) {
        game.press("play");
    }
}

/// Runs frames, tapping on, until `isThere` holds; throws after `limit` frames with what did not come.
void advanceUntil(TimedGame& game, const std::function<bool()>& isThere, int limit, const std::string& what) {
    for (int frame = 1; !isThere(); ++frame) {
        if (frame > limit)
            throw std::runtime_error(fmt::format(
                "{} did not come within {} s; the game stood at scene {}, overlay {}, "
                "status {}",
                what, limit / 60, game.sceneName(), game.overlayName(), game.game().controller.getStatus()));
        tapOn(game, std::uint64_t(frame));
        game.frame();
    }
}

struct RunFigures {
    int frames = 0;
    double longestMs = 0;
    std::string longestDuring;
    bool isEndedByBench = false;
};

/// One run from its first frame through the continue offer to five seconds of the results. A player still alive
/// after `playFrames` has the star struck down, so that every run reaches its end within the measurement.
RunFigures playRun(TimedGame& game, int playFrames) {
    RunFigures figures;
    std::string lastOverlay;
    int resultsFrames = 0;
    for (; figures.frames < MAX_RUN_FRAMES && resultsFrames < RESULTS_FRAMES; ++figures.frames) {
        tapOn(game, std::uint64_t(figures.frames));
        if (figures.frames >= playFrames && game.isPlaying()) {
            game.view()->hitStar(-Star::HEALTH_MAX, 3);
            figures.isEndedByBench = true;
        }
        const FrameCost cost = game.frame();
        const std::string overlay = game.overlayName();
        if (cost.total > figures.longestMs) {
            figures.longestMs = cost.total;
            const std::string what = overlay.empty()          ? "in play"
                                     : overlay != lastOverlay ? "opening " + overlay
                                                              : overlay;
            figures.longestDuring = fmt::format("{}, {:.1f} s into the run", what, figures.frames / 60.0);
        }
        if (overlay == scene::GAME_PLAY_RESULTS) ++resultsFrames;
        lastOverlay = overlay;
        // A long measurement says now and then where it stands.
        if (figures.frames % (60 * 30) == 0)
            std::cerr << fmt::format("vorlan-bench: {:.0f} s into the run, status {}, overlay {}\n",
                                     figures.frames / 60.0, game.game().controller.getStatus(),
                                     overlay.empty() ? "none" : overlay);
    }
    return figures;
}

void measureRuns(const Paths& paths, const Options& options) {
    const fs::path dataDir = paths.scratch / "runs" / "data";
    fs::create_directories(dataDir);
    makeReturningPlayer(paths, dataDir);
    auto window = openWindow({.size = SCREEN, .title = "Vorlan bench"});
    TimedGame game(*window, paths.share, dataDir);
    game.setSkill(BEGINNER);
    const auto& director = game.game().controller;
    RunFigures worst;
    const int runs = options.runs;
    for (int run = 1; run <= runs; ++run) {
        advanceUntil(
            game, [&] { return director.getStatus() == STATUS_MENU && game.view(); }, MENU_FRAMES, "the menu");
        advanceUntil(
            game, [&] { return director.getStatus() == STATUS_GAMEPLAY; }, MENU_FRAMES, "a run");
        resetPeakMemory();
        const RunFigures figures =
            playRun(game, options.isSmoke ? SMOKE_RUN_FRAMES : int(std::lround(options.runSeconds * 60)));
        say(
            fmt::format("run {}: {:.0f} s to the results{}; peak memory {:.0f} MB, held after it {:.0f} MB; longest "
                        "frame {:.1f} ms ({})",
                        run, figures.frames / 60.0, figures.isEndedByBench ? " (the star struck down)" : "",
                        memoryMb("VmHWM"), memoryMb("VmRSS"), figures.longestMs, figures.longestDuring));
        if (figures.longestMs > worst.longestMs) worst = figures;
    }
    say(fmt::format("longest frame of a run: {:.1f} ms, {} (target under 33 ms)", worst.longestMs,
                    worst.longestDuring));
}

// --- the busiest frame -------------------------------------------------------------------------------------------

void keepBusy(TimedGame& game) {
    ViewPort* view = game.view();
    if (!view) return;
    AI& ai = game.game().controller.ai;
    while (ai.getGroup() < AI::MAX_GROUP) ai.addGroup(1);
    if (view->numMultiplier < 6 || !view->ringGroup().isShowing()) view->raiseMultiplier();
    if (view->freezeTint().alpha <= 0) view->powerupTouchOn(*view, POWERUP_SLOW);
    Star& star = view->star();
    if (star.health > ALERT_HEALTH || star.health < ALERT_HEALTH / 2) star.health = ALERT_HEALTH;
    if (!view->alert().isRunning()) view->verifyAlert();
}

void measureBusiest(const Paths& paths, const Options& options) {
    const fs::path dataDir = paths.scratch / "busy" / "data";
    fs::create_directories(dataDir);
    makeReturningPlayer(paths, dataDir);
    auto window = openWindow({.size = SCREEN, .title = "Vorlan bench"});
    TimedGame game(*window, paths.share, dataDir);
    game.setSkill(GOOD);
    advanceUntil(
        game, [&] { return game.isPlaying(); }, MENU_FRAMES, "the busiest frame: a run");
    const int warmup = options.isSmoke ? 10 : BUSY_WARMUP_FRAMES;
    const int frames = options.isSmoke ? 60 : BUSY_FRAMES;
    std::vector<double> totals;
    std::vector<double> ours;
    std::vector<double> overdraw;
    std::vector<double> quads;
    std::size_t mostObstacles = 0;
    for (int frame = 0; std::ssize(totals) < frames && frame < MAX_RUN_FRAMES; ++frame) {
        if (!game.isPlaying()) {
            // An overlay of the run, or the run's end: the player taps on into the next run.
            tapOn(game, std::uint64_t(frame));
            game.frame();
            continue;
        }
        keepBusy(game);
        const FrameCost cost = game.frame();
        if (frame < warmup) continue;
        totals.push_back(cost.total);
        ours.push_back(cost.ours);
        overdraw.push_back(cost.overdraw);
        quads.push_back(cost.quads);
        if (ViewPort* view = game.view()) mostObstacles = std::max(mostObstacles, std::size_t(view->counts.sum()));
    }
    say(
        fmt::format("busiest frame (group 10, multiplier, freeze, alert; {} frames, up to {} things flying, {:.0f} "
                    "quads filling the screen {:.1f} times over): 99th percentile {:.2f} ms (target under 16.7), our "
                    "own work before the driver {:.2f} ms (target under 0.5), median {:.2f} ms",
                    totals.size(), mostObstacles, median(quads), median(overdraw), percentile(totals, 0.99),
                    percentile(ours, 0.99), median(totals)));
}

// --- away ---------------------------------------------------------------------------------------------------------

std::string firstLine(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[128];
        if (std::fgets(buffer, sizeof buffer, pipe)) text = buffer;
        pclose(pipe);
    }
    text.erase(text.find_last_not_of("\n ") + 1);
    return text;
}

void measureSuspended(const Paths& paths, const Options& options) {
    const fs::path home = paths.scratch / "away";
    fs::create_directories(home / "data");
    Child game({(paths.bin / "vorlan").string(), "--data-dir", (home / "data").string(), "--size", "960x640"},
               {{"XDG_CONFIG_HOME", (home / "config").string()}, {"XDG_CACHE_HOME", (home / "cache").string()}});
    const std::string window =
        firstLine(fmt::format("timeout 20 xdotool search --sync --pid {} | head -1", game.pid()));
    if (window.empty()) throw std::runtime_error("CPU while away: the game's window did not appear");
    std::this_thread::sleep_for(3s);
    const auto seconds = options.isSmoke ? 1s : 5s;
    const auto share = [&] {
        const double before = game.cpuMs();
        const auto start = Clock::now();
        std::this_thread::sleep_for(seconds);
        return (game.cpuMs() - before) / msSince(start) * 100;
    };
    const double playing = share();
    std::system(fmt::format("xdotool windowunmap {}", window).c_str());
    std::this_thread::sleep_for(1s);
    const double away = share();
    say(fmt::format("CPU while suspended: {:.2f}% of a core (target under 1%); {:.0f}% while it shows the menu", away,
                    playing));
}

// --- the program ------------------------------------------------------------------------------------------------

/// Without a display the bench starts a private X server of its own, at the size it measures, and runs again in it.
int underXServer(int argc, char** argv) {
    std::vector<std::string> words{"xvfb-run", "-a", "-s", "-screen 0 960x640x24 -noreset"};
    words.push_back(fs::canonical("/proc/self/exe").string());
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
    std::vector<char*> args;
    for (auto& word : words) args.push_back(word.data());
    args.push_back(nullptr);
    setenv("VORLAN_BENCH_IN_XVFB", "1", 1);
    execvp(args[0], args.data());
    std::cerr << "vorlan-bench: there is no display and xvfb-run cannot start (install xvfb and xauth), or set "
                 "DISPLAY\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The game's own start-up setting: the bench measures the memory of the game as it ships.
    keepLargeBuffersOffTheHeap();
    CLI::App cli(
        "vorlan-bench: measures the game's start, memory, frames, its cost while away, and the sprite "
        "workload. Runs under its own X server when there is no display.",
        "vorlan-bench");
    Options options;
    std::vector<std::string> only;
    cli.add_option("--runs", options.runs, "Runs played for memory and the longest frame")->capture_default_str();
    cli.add_option("--run-seconds", options.runSeconds, "Play after which the bench ends a run the player still holds")
        ->capture_default_str();
    cli.add_flag("--smoke", options.isSmoke, "A few frames of each, to show that every figure still works");
    cli.add_option("--only", only, "Only these: start, runs, busiest, away, sprites")
        ->check(CLI::IsMember({"start", "runs", "busiest", "away", "sprites"}));
    auto* sprites = cli.add_subcommand("sprites", "The sprite workload alone; prints \"vorlan N MS_PER_FRAME\"");
    sprites->add_option("N", options.sprites, "How many sprites")->capture_default_str()->check(CLI::PositiveNumber);
    sprites->add_option("SECONDS", options.seconds, "Time at most this long")->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    if (!std::getenv("DISPLAY") && !std::getenv("VORLAN_BENCH_IN_XVFB")) return underXServer(argc, argv);
    // Stopping the bench stops it, rather than closing the window of a game that does not watch for it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    Paths paths{bin, bin.parent_path() / "share" / "vorlan",
                fs::temp_directory_path() / fmt::format("vorlan-bench-{}", getpid())};
    try {
        if (*sprites) {
            std::printf("vorlan %d %.2f\n", options.sprites, spriteMsPerFrame(paths, options.sprites, options.seconds));
            fs::remove_all(paths.scratch);
            return 0;
        }
        const auto wanted = [&](const char* name) {
            return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
        };
        if (wanted("start")) measureStart(paths, options);
        if (wanted("runs")) measureRuns(paths, options);
        if (wanted("busiest")) measureBusiest(paths, options);
        if (wanted("away")) measureSuspended(paths, options);
        if (wanted("sprites")) {
            const int count = options.isSmoke ? 100 : options.sprites;
            say(fmt::format("sprites: vorlan {} {:.2f} ms a frame", count,
                            spriteMsPerFrame(paths, count, options.isSmoke ? 0.5 : options.seconds)));
        }
    } catch (const std::exception& error) {
        std::cerr << "vorlan-bench: " << error.what() << '\n';
        fs::remove_all(paths.scratch);
        return 1;
    }
    fs::remove_all(paths.scratch);
    return 0;
}
