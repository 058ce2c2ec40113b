/*
 * Tests what updateResults makes of a finished run: coins paid, statistics raised, scores
 * encrypted and everything stored. Each test takes clean statistic tables from the data, fills in
 * what the run counted and hands them back. The update also writes to the results passed in, so
 * some checks read those tables afterwards.
 */
#include "Fixture.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

using test::SavedGame;

/// A run as the play scene ends it: the tables taken at its start, with what it counted.
RunResults run(Persistence& data, std::int64_t score, std::int64_t seconds, std::int64_t combos, int assist = 0) {
    RunResults results{.stats = data.getStatsClean(),
                       .statsProfile = data.getStatsProfileClean(),
                       .numScore = score,
                       .codAssist = assist,
                       .numTime = seconds};
    // The tables hold pointers to records, and at throws if the statistic is missing instead of
    // adding an empty one.
    results.statsProfile.at("nCombos")->v = combos;
    return results;
}

TEST(Results, PayTheBonusesOfTheRun) {
    struct Case {
        std::int64_t score, seconds, combos;
        int assist;
        std::int64_t coins;
    };
    // The 94 coins fit 9 for the score (950 / 100, rounded down), 50 for 100 seconds at half a
    // coin each and 35 for 7 combos. Only the double coins assist turns them into 188. Time is
    // held between 0 and 1800 seconds, so 2500 seconds pay 900 and -40 pay nothing, leaving the 1
    // coin for 120 points.
    for (auto [score, seconds, combos, assist, coins] : {Case{950, 100, 7, 0, 94},
                                                         {950, 100, 7, STORE_DOUBLE_COINS, 188},
                                                         {950, 100, 7, STORE_JUMP2, 94},
                                                         {0, 2500, 0, 0, 900},
                                                         {120, -40, 0, 0, 1}}) {
        SavedGame game;
        Persistence data = game.cleared();
        RunResults results = run(data, score, seconds, combos, assist);
        data.updateResults(results);
        EXPECT_EQ(data.getCash(), 500 + coins) << score << " in " << seconds << " s";
        EXPECT_EQ(data.getStatProfile("nTime")->v, std::clamp<std::int64_t>(seconds, 0, 1800));
        EXPECT_EQ(data.getStatProfile("nScoreBonus")->v, score / 100) << "the doubling is not kept";
    }
}

// The second run is worse and lasts 0 seconds, so the best score stays at 3000 while nScore, the
// value of the latest run, falls to 1000.
TEST(Results, RaiseBestsAndTotalsAndMarkWhatChanged) {
    SavedGame game;
    Persistence data = game.cleared();
    const std::int64_t lastPlayed = data.getStatProfile("dLastPlayedH")->v;
    RunResults first = run(data, 3000, 60, 2);
    data.updateResults(first);
    RunResults second = run(data, 1000, 0, 0);
    data.updateResults(second);

    EXPECT_EQ(*data.getStatProfile("nScoreH"), (StatRecord{.v = 3000, .t = STAT_BEST, .p = "nScore"}));
    EXPECT_EQ(data.getStatProfile("nScore")->v, 1000);
    EXPECT_EQ(*data.getStat("nTimeZ"), (StatRecord{.v = 60, .t = STAT_TOTAL, .p = "nTime"})) << "0 s adds nothing";
    // Each run adds one to this total, so the second one changed it and b is set. The time total
    // gained nothing from that run and is expected without the mark.
    EXPECT_EQ(*data.getStat("nQttPlayedZ"), (StatRecord{.v = 2, .t = STAT_TOTAL, .p = "nQttPlayed", .b = true}));
    EXPECT_EQ(data.getStatProfile("dLastPlayedH")->v, lastPlayed);
    // Compares addresses, not values: after the update the table of the run points to the record
    // in the box.
    EXPECT_EQ(second.statsProfile.at("nScoreH").get(), data.getStatProfile("nScoreH")) << "the box's own record";
    EXPECT_EQ(data.getStat("nScoreZ"), nullptr) << "no mission tracks it";
}

TEST(Results, KeepTheScoresEncryptedAndUnsynchronised) {
    struct Case {
        std::int64_t score;
        int assist;
        std::int64_t best, bestAssist, notSync, notSyncAssist;
    };
    SavedGame game;
    Persistence data = game.cleared();
    // The rows share one game and build on each other. The first sets 500 with assist 9. An equal
    // score with assist 12 is no new best, so the 9 stays, and 200 changes nothing. The 800 wins
    // and brings its own assist of 0, replacing the 9.
    for (auto [score, assist, best, bestAssist, notSync, notSyncAssist] : {Case{500, 9, 500, 9, 500, 9},
                                                                           {500, 12, 500, 9, 500, 9},
                                                                           {200, 0, 500, 9, 500, 9},
                                                                           {800, 0, 800, 0, 800, 0}}) {
        // Set anew before each run, so that the false at the end comes from this update, even when
        // the score was no best.
        data.setProfile("isSyncProfile", true);
        RunResults results = run(data, score, 10, 0, assist);
        data.updateResults(results);
        game.endFrame();
        EXPECT_EQ(data.getDecryptedScoreLast(), score);
        EXPECT_EQ(data.getDecryptedScore(), best) << score;
        EXPECT_EQ(data.getProfile("nScoreAssist"), bestAssist) << score;
        EXPECT_EQ(game.ciphers.score().decryptNumber(data.getProfile("nScoreNotSync").get<std::string>()), notSync);
        EXPECT_EQ(data.getProfile("nScoreNotSyncAssist"), notSyncAssist) << score;
        EXPECT_EQ(data.getProfile("isSyncProfile"), false);
    }
}

TEST(Results, ReachTheDiskInOneCommit) {
    SavedGame game;
    Persistence data = game.cleared();
    RunResults results = run(data, 950, 100, 7);
    data.updateResults(results);
    // The game is closed without ending the frame first, so the values read below show that
    // nothing of the update was left waiting in memory.
    game.close();
    game.open();
    Persistence reopened = game.data();
    // The first-run 500 plus the 94 coins of this run.
    EXPECT_EQ(reopened.getCash(), 594);
    EXPECT_EQ(reopened.getStat("nTimeZ")->v, 100);
    EXPECT_EQ(reopened.getStatProfile("nCombosH")->v, 7);
    EXPECT_EQ(reopened.getDecryptedScore(), 950);
}

// A statistic taken out of the run's tables is skipped. It is not put back into the table, and the
// stored total stays at 0 instead of counting the run.
TEST(Results, LeaveATableWithoutAStatisticWithoutIt) {
    SavedGame game;
    Persistence data = game.cleared();
    RunResults results = run(data, 100, 10, 0);
    results.stats.erase("nQttPlayed");
    results.stats.erase("nQttPlayedZ");
    data.updateResults(results);
    EXPECT_FALSE(results.stats.contains("nQttPlayed"));
    EXPECT_EQ(data.getStat("nQttPlayedZ")->v, 0);
}

}  // namespace
}  // namespace vorlan
