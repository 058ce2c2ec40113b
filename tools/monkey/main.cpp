// A seeded monkey let loose on the headless game, checking as it goes what must always hold.

#include "Crossings.h"
#include "Monkey.h"

#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App cli("Plays the headless game as a monkey would, and checks as it goes.", "vorlan-monkey");
    vorlan::MonkeyOptions options;
    int seeds = 1;
    std::filesystem::path logDir = std::filesystem::temp_directory_path();
    cli.add_option("--seed", options.seed, "The first outing's seed")->capture_default_str();
    cli.add_option("--seeds", seeds, "How many outings, each with the next seed")->capture_default_str();
    cli.add_option("--game-minutes", options.gameMinutes, "Minutes of play in each outing")->capture_default_str();
    cli.add_option("--ranking-url", options.rankingUrl, "A ranking server to talk to, or to fail to reach");
    cli.add_option("--logs", logDir, "Where the commands of each outing are written")->capture_default_str();
    bool isKeepingOn = false;
    cli.add_flag("--keep-going", isKeepingOn, "After a fault, report it and go on with the next outing");
    bool isCrossing = false;
    vorlan::CrossingOptions crossings;
    cli.add_flag("--crossings", isCrossing,
                 "Instead of outings, cross each timed event of a run with a fatal hit and a suspend, step by step; "
                 "VORLAN_CROSSING_STEP_MS sets the step");
    cli.add_option("--event", crossings.event, "With --crossings, only the event of this name");
    CLI11_PARSE(cli, argc, argv);
    if (isCrossing) {
        const char* step = std::getenv("VORLAN_CROSSING_STEP_MS");
        crossings.stepMs = step ? std::max(1.0, std::atof(step)) : 0;
        crossings.logDir = logDir;
        return vorlan::runCrossings(crossings, std::cout) == 0 ? 0 : 1;
    }

    const auto drive = std::filesystem::canonical("/proc/self/exe").parent_path() / "vorlan-drive";
    double totalMinutes = 0;
    int faults = 0;
    for (int outing = 0; outing < seeds; ++outing) {
        const std::uint32_t seed = options.seed + std::uint32_t(outing);
        vorlan::MonkeyOptions one = options;
        one.seed = seed;
        one.dataDir = logDir / fmt::format("vorlan-monkey-{}", seed);
        one.log = logDir / fmt::format("vorlan-monkey-{}.commands", seed);
        std::filesystem::remove_all(one.dataDir);
        std::filesystem::create_directories(one.dataDir);
        std::optional<std::string> fault;
        std::optional<vorlan::Monkey> monkey;
        try {
            monkey.emplace(one);
            fault = monkey->run();
        } catch (const std::exception& error) {
            fault = fmt::format("the game stopped: {}", error.what());
        }
        if (fault) {
            std::cerr << fmt::format(
                "vorlan-monkey: seed {}: {} after {} commands. To see it again, on an empty "
                "folder, feed the headless game each file in turn:\n",
                seed, *fault, monkey ? monkey->commandCount() : 0);
            if (monkey) {
                for (const auto& file : monkey->logs()) {
                    std::cerr << fmt::format("  {} --data-dir FOLDER {} < {}\n", drive.string(), monkey->replayFlags(),
                                             file.string());
                }
            }
            return 1;
        }
        totalMinutes += monkey->playedMinutes();
        std::cout << fmt::format("seed {}: {:.1f} minutes of play, {} commands, {} menus, {} starts: all held\n", seed,
                                 monkey->playedMinutes(), monkey->commandCount(), monkey->menuVisits(),
                                 monkey->starts())
                  << std::flush;
        monkey.reset();
        std::filesystem::remove_all(one.dataDir);
        for (int start = 1; start <= 64; ++start) {
            std::filesystem::remove(one.log.string() + "." + std::to_string(start));
        }
    }
    std::cout << fmt::format("{:.1f} hours of play in {} outings: {}\n", totalMinutes / 60, seeds,
                             faults == 0 ? "all held" : fmt::format("{} did not hold", faults));
    return faults == 0 ? 0 : 1;
}
