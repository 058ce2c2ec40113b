/*
 * Runs a batch of simulated games and prints statistics about them. The command line fills the
 * player's skill and the batch settings, then each pass of the loop builds a fresh field with its
 * own seed, plays it to an outcome, adds that to the running totals and prints one line. The
 * summary follows once the last run is done, so it covers the whole batch. An exception during the
 * batch ends it with an error message and exit code 1.
 */
#include "PlayField.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <vector>

/// Plays runs with a test player of a given skill, one after the other from a first seed, and tells how long each
/// lasted, how far it came and what it counted, then the median, the share that reached each nebula and how the
/// special waves went.
int main(int argc, char** argv) {
    CLI::App cli{"vorlan-player: plays normal runs with a test player that sees the screen and uses one finger"};
    int runs = 20;
    std::uint32_t seed = 1;
    double maxSeconds = 900;
    bool isEquipped = false;
    bool isWaveTakenAsWon = false;
    vorlan::PlayerSkill skill;
    // Found from the executable's own place, not the working directory: a binary at
    // /opt/game/bin/player gives /opt/game/share/vorlan.
    std::filesystem::path share =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/vorlan";
    cli.add_option("--runs", runs, "How many runs");
    cli.add_option("--seed", seed, "The first run's seed; each next run takes the next");
    cli.add_option("--reaction", skill.reactionMs, "Milliseconds before the player acts on something new");
    cli.add_option("--speed", skill.fingerSpeed, "The finger's speed in points per millisecond");
    cli.add_option("--aim", skill.aimError, "The spread of the player's misses, in points");
    cli.add_option("--max-seconds", maxSeconds, "A run longer than this is stopped");
    cli.add_flag("--equipped", isEquipped, "The player has unlocked the four power-ups and holds two special moves");
    cli.add_flag("--waves-won", isWaveTakenAsWon,
                 "The boss fights and bonus waves are closed at once and taken as won, to measure the normal waves "
                 "alone");
    // Returns from main right here on --help or a bad option, so no run starts.
    CLI11_PARSE(cli, argc, argv);

    try {
        std::vector<double> seconds;
        std::map<int, int> reached;
        std::map<std::string, int> overlays;
        /// Runs in which each overlay came at least once.
        std::map<std::string, int> overlayRuns;
        std::map<std::string, std::int64_t> stats;
        int bossesBeaten = 0;
        int bossesLost = 0;
        int bonusWaves = 0;
        int bonusRuns = 0;
        int bonusHits = 0;
        // Shared by the runs of this batch; the first seed in the name keeps batches with
        // different first seeds apart.
        const auto scratch = std::filesystem::temp_directory_path() / fmt::format("vorlan-player-{}", seed);
        for (int run = 0; run < runs; ++run) {
            // With --seed 5 the third run gets seed 7, so --seed 7 --runs 1 starts from that same
            // seed.
            vorlan::PlayField field(share, scratch, seed + std::uint32_t(run), isEquipped);
            field.setWavesTakenAsWon(isWaveTakenAsWon);
            const auto outcome = field.play(skill, maxSeconds);
            bossesBeaten += outcome.bossesBeaten;
            bossesLost += outcome.bossesLost;
            bonusWaves += outcome.bonusWaves;
            bonusRuns += outcome.bonusWaves > 0 ? 1 : 0;
            bonusHits += outcome.bonusHits;
            // Runs stopped at the time limit count too, so a low --max-seconds can pull the median
            // down.
            seconds.push_back(outcome.seconds);
            // Counts every nebula up to the furthest: a run that ends in nebula 3 adds one to 1, 2
            // and 3, so each total means "got at least this far".
            for (int n = 1; n <= outcome.nebula; ++n) ++reached[n];
            for (const auto& [name, count] : outcome.overlays) {
                overlays[name] += count;
                ++overlayRuns[name];
            }
            for (const auto& [name, value] : outcome.stats) stats[name] += value;
            std::cout << fmt::format(
                "run {}: {:.1f} s, score {}, nebula {}, group {}, bosses {} beaten {} lost, "
                "bonus waves {}{}\n",
                run + 1, outcome.seconds, outcome.score, outcome.nebula, outcome.group, outcome.bossesBeaten,
                outcome.bossesLost, outcome.bonusWaves, outcome.isOver ? "" : " (stopped)");
        }
        std::filesystem::remove_all(scratch);
        std::sort(seconds.begin(), seconds.end());
        // Needs the sorted order. For an even count it takes the upper of the two middle values,
        // index 10 of 20; with --runs 0 it stays 0 rather than reading an empty vector.
        const double median = seconds.empty() ? 0 : seconds[seconds.size() / 2];
        std::cout << fmt::format("median {:.1f} s over {} runs\n", median, runs);
        for (const auto& [nebula, count] : reached)
            std::cout << fmt::format("reached nebula {}: {} runs\n", nebula, count);
        for (const auto& [name, count] : overlays)
            std::cout << fmt::format("overlay {}: {} times in {} runs\n", name, count, overlayRuns[name]);
        if (!isWaveTakenAsWon) {
            std::cout << fmt::format("bosses: {} beaten, {} lost\n", bossesBeaten, bossesLost);
            std::cout << fmt::format("bonus waves: {} in {} runs, {} obstacles tapped\n", bonusWaves, bonusRuns,
                                     bonusHits);
        }
        // Sums over the whole batch, not averages per run.
        for (const auto& [name, value] : stats) std::cout << fmt::format("stat {}: {}\n", name, value);
    } catch (const std::exception& error) {
        std::cerr << "vorlan-player: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
