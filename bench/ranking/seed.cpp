// Fills a ranking with made-up players for the benchmark, far faster than posting them one by one: one
// transaction, no waiting for the disk. Their best scores spread the way arcade scores do, many modest and few
// high; some played this week and fewer today. A sample of their ids goes to a file for the load generator.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <malloc.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <random>

#include <fmt/format.h>

#include "ranking/Periods.h"
#include "ranking/Players.h"
#include "ranking/Standings.h"

namespace {

using namespace vorlan::ranking;

constexpr std::array<const char*, 12> COUNTRIES{"BR", "US", "PT", "DE", "JP", "Z4", "FR", "IN", "MX", "RU", "CN", "ES"};
constexpr double MEDIAN_SCORE = 3000;
constexpr double SCORE_SPREAD = 1.3;  // of the score's logarithm
constexpr double PLAYED_THIS_WEEK = 0.2;
constexpr double PLAYED_TODAY = 0.05;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Fills a ranking with made-up players for the benchmark"};
    std::int64_t count = 0;
    std::string db;
    std::string ids;
    std::size_t sample = 100'000;
    app.add_option("--players", count, "How many")->required();
    app.add_option("--db", db, "The ranking file to make; it must not exist")->required();
    app.add_option("--ids", ids, "Where to write a sample of the ids, one a line")->required();
    app.add_option("--sample", sample, "How many ids to write")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    if (std::filesystem::exists(db)) {
        std::cerr << "ranking-seed: " << db << ": exists already; remove it or name another file\n";
        return 1;
    }

    // SQLite's working memory grows and shrinks at the top of the heap with every statement; giving it back to the
    // system each time costs more than the seeding itself.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);

    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    SQLite::Database database(db, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec("PRAGMA journal_mode = OFF");
    database.exec("PRAGMA synchronous = OFF");
    database.exec("PRAGMA cache_size = -1000000");
    Players players(database);
    Standings standings(database);

    std::mt19937_64 random(2026);
    std::lognormal_distribution<double> scores(std::log(MEDIAN_SCORE), SCORE_SPREAD);
    std::uniform_real_distribution<double> chance(0, 1);
    std::geometric_distribution<int> countries(0.3);
    std::ofstream sampled(ids);
    const double keep = static_cast<double>(sample) / static_cast<double>(count);

    SQLite::Transaction all(database);
    for (std::int64_t k = 0; k < count; ++k) {
        Player player{.id = fmt::format("{:016x}{:016x}", random(), random()),
                      .name = fmt::format("Player {}", k % 1'000'000),
                      .country = COUNTRIES[std::min<std::size_t>(countries(random), COUNTRIES.size() - 1)]};
        players.add(player);
        const auto best = std::clamp<std::int64_t>(std::llround(scores(random)), 1, Standings::MAX_SCORE);
        const Entry entry{.player = player.number, .score = best, .date = now - 3600, .assist = 0};
        standings.raise({3, 0}, entry);
        standings.raise({4, countryKey(player.country)}, entry);
        if (chance(random) < PLAYED_THIS_WEEK) standings.raise({2, weekOf(now)}, entry);
        if (chance(random) < PLAYED_TODAY) standings.raise({1, dayOf(now)}, entry);
        if (chance(random) < keep) sampled << player.id << '\n';
    }
    all.commit();
    database.exec("PRAGMA journal_mode = WAL");
    std::cerr << fmt::format("ranking-seed: {} players in {}\n", count, db);
    return 0;
}
